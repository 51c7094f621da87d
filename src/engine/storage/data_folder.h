#pragma once
#include <filesystem>

#include "engine/storage/storage.h"

namespace engine {

/// Where a desktop keeps the player's saves: $XDG_DATA_HOME/mendwell, else ~/.local/share/mendwell.
std::filesystem::path DefaultDataFolder();

/// Points the game's storage at another folder (tests, the playtest's --data); takes effect at the next
/// `DataStorage` (a storage handed out earlier stays valid, on its old folder), and finishes or throws away whatever a
/// cut-short save left there.
void SetDataFolder(const std::filesystem::path& folder);

/// The storage of the data folder on the disk, opened at its first use.
Storage& DataStorage();

}  // namespace engine
