#pragma once
#include <filesystem>
#include <optional>

namespace engine {

/// Where the game keeps its saves: $XDG_DATA_HOME/mendwell, else ~/.local/share/mendwell. Created when missing;
/// nothing when there is no home or it cannot be created (the reason is logged).
std::optional<std::filesystem::path> DataFolder();

/// The baked resources: `resources/` beside the executable when run from the build, else the installed
/// `share/mendwell/resources` under the executable's prefix; nothing when neither holds.
std::optional<std::filesystem::path> ResourcesFolder();
/// The same search from a given folder of the executable.
std::optional<std::filesystem::path> FindResourcesFolder(const std::filesystem::path& executableFolder);

}  // namespace engine
