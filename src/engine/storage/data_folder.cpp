#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr const char* GAME_FOLDER = "mendwell";

std::optional<std::filesystem::path> chosenFolder;
std::unique_ptr<Storage> dataStorage;
std::vector<std::unique_ptr<Storage>> retiredStorages;  // kept, since their users may still hold them

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / GAME_FOLDER;
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / ".local" / "share" / GAME_FOLDER;
}

void SetDataFolder(const std::filesystem::path& folder) {
    chosenFolder = folder;
    if (dataStorage) retiredStorages.push_back(std::move(dataStorage));
}

Storage& DataStorage() {
    if (!dataStorage)
        dataStorage = std::make_unique<Storage>(chosenFolder.value_or(DefaultDataFolder()), DiskFileSystem::Shared());
    return *dataStorage;
}

}  // namespace engine
