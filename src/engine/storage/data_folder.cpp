/*
 * Works out the data folder afresh on each call and hands out one Storage per folder, so callers
 * that use the same folder share it even if the configured folder changes in between.
 */
#include "engine/storage/data_folder.h"

#include <map>
#include <memory>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/paths.h"

namespace engine {
namespace {

constexpr const char* HOMELESS_FOLDER = "mendwell-saves";  // under the temporary folder when there is no home

std::filesystem::path CurrentDataFolder() {
    if (Engine::Exists() && !Engine::Get().Config().dataFolder.empty()) return Engine::Get().Config().dataFolder;
    if (auto folder = DataFolder()) return *folder;
    auto fallback = std::filesystem::temp_directory_path() / HOMELESS_FOLDER;
    static bool told = false;
    if (!told) Log::Error("saves go to {} and will not outlive this machine's next clean-up", fallback.string());
    told = true;
    return fallback;
}

}  // namespace

Storage& DataStorage() {
    static std::map<std::filesystem::path, std::unique_ptr<Storage>> opened;  // one per folder used in the process
    auto folder = CurrentDataFolder();
    // The first use of a folder creates an empty slot, filled below; later calls find it filled
    // and return the same object.
    auto& storage = opened[folder];
    if (!storage) storage = std::make_unique<Storage>(folder, DiskFileSystem::Shared());
    return *storage;
}

}  // namespace engine
