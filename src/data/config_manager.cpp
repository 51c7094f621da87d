/*
 * Fetches the compose and item tables through tableSource, hands them to the scene model in that
 * order and fires PARSE_CONFIG when both are parsed. A failure on the way ends Init without the
 * event, so listeners hear of success alone.
 */
#include "data/config_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "framework/events/event_names.h"

namespace {

constexpr const char* TABLE_SUFFIX = ".bytes";

// The table's file name: the last part of the resource path.
std::string TableName(const std::string& path) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is kept.
    // "config/item" gives "item.bytes".
    return path.substr(path.rfind('/') + 1) + TABLE_SUFFIX;
}

// The running engine's baked resources.
std::optional<std::vector<uint8_t>> FromResources(const std::string& path) {
    if (!engine::Engine::Exists()) return std::nullopt;
    auto* resources = engine::Engine::Get().GetService<engine::Resources>();
    if (!resources || !resources->Exists(path)) return std::nullopt;
    auto table = resources->Load<engine::BytesResource>(path);
    if (!table) return std::nullopt;
    return table->bytes;
}

}  // namespace

ConfigManager::ConfigManager() : sceneModel(SceneModel::Instance()), tableSource(FromResources) {}

ConfigManager::ConfigManager(SceneModel& model, TableSource source)
    : sceneModel(model), tableSource(std::move(source)) {}

void ConfigManager::Init() {
    loadedNum = 0;
    const std::vector<std::string> paths{COMPOSE_RESOURCE, ITEM_RESOURCE};
    std::vector<std::optional<std::vector<uint8_t>>> tables(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        if (tableSource) tables[i] = tableSource(paths[i]);
    // Both tables are fetched before either is parsed, so a missing one leaves the scene model
    // untouched.
    if (!tables[0] || !tables[1]) {
        engine::Log::Error("加载失败，请检查 Resources/config/ 下是否存在 compose 和 item 文件");
        if (!tables[0]) engine::Log::Error("compose 加载失败");
        if (!tables[1]) engine::Log::Error("item 加载失败");
        return;
    }
    scriptNum = static_cast<int>(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        // If the second table fails, loadedNum stays at 1 and nothing is fired.
        if (!sceneModel.ParserConfig(TableName(paths[i]), std::move(*tables[i]))) return;
        ++loadedNum;
    }
    // Reached with both counts at 2.
    Fire(BaseEvent(GameEvent::PARSE_CONFIG, std::vector<EventValue>{true, loadedNum, scriptNum}));
}
