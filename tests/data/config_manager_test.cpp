/*
 * Runs the configuration manager with a resource reader passed in, once with both tables and once
 * with one missing. Success is announced by an event that Starter records; failure sends no event
 * and shows up only in the log.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "data/config_manager.h"
#include "engine/log.h"
#include "framework/events/event_names.h"
#include "support/memory_file_system.h"
#include "support/read_file.h"

namespace {

// Keeps the parameters of the latest event, so it must be emptied between two runs.
struct Starter {
    std::vector<EventValue> heard;
    void OnParsed(const BaseEvent& evt) { heard = evt.Parameters(); }
};

std::optional<std::vector<uint8_t>> FromResources(const std::string& path) {
    std::string bytes = test_support::ReadWholeFile(std::string(MENDWELL_RESOURCES) + "/" + path + ".bytes");
    // A file that is missing or empty counts as no resource.
    if (bytes.empty()) return std::nullopt;
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

TEST(ConfigManager, ParsesBothTablesAndSaysSoOrStopsWithTheMissingOneNamed) {
    engine::Log::SetQuiet(true);
    engine::Log::TakeProblems();
    test_support::MemoryFileSystem files;
    engine::Storage storage("/saves", files);
    SaveManager saves(storage);
    SceneModel model(saves);
    Starter starter;

    ConfigManager config(model, FromResources);
    config.Bind(GameEvent::PARSE_CONFIG, EventObjectHandler::Of<&Starter::OnParsed>(&starter));
    config.Init();
    EXPECT_EQ(starter.heard, (std::vector<EventValue>{true, 2, 2}));
    EXPECT_TRUE(model.GetItemData("cup_hot_cocoa"));
    // The canteen's rule is one of the real rules that the bake wrote.
    EXPECT_TRUE(std::any_of(model.composeConfig.begin(), model.composeConfig.end(),
                            [](const ComposeData& rule) { return rule.id3 == "cup_hot_cocoa"; }));

    starter.heard.clear();
    // Uses the same model but answers only for the item table, so the failure can come only from
    // the compose table.
    ConfigManager withoutCompose(model, [](const std::string& path) {
        return path == ConfigManager::ITEM_RESOURCE ? FromResources(path) : std::nullopt;
    });
    withoutCompose.Bind(GameEvent::PARSE_CONFIG, EventObjectHandler::Of<&Starter::OnParsed>(&starter));
    withoutCompose.Init();
    EXPECT_TRUE(starter.heard.empty());
    auto problems = engine::Log::TakeProblems();
    // The general hint comes first, then the line naming the table that failed.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "加载失败，请检查 Resources/config/ 下是否存在 compose 和 item 文件");
    EXPECT_EQ(problems[1].message, "compose 加载失败");
}

}  // namespace
