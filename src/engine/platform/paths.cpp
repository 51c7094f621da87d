/*
 * Works out where saves are written and where resources are read, from the environment and from
 * the executable's place. Failures come back as an empty optional, and the public functions that
 * start a search log the reason.
 */
#include "engine/platform/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

constexpr const char* GAME_FOLDER = "mendwell";
constexpr const char* RESOURCES = "resources";

std::optional<std::filesystem::path> DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg);  // relative ones are void
    const char* home = std::getenv("HOME");
    // An empty HOME counts as none, since joining onto it would give a path relative to the
    // working directory.
    if (home && *home) return std::filesystem::path(home) / ".local" / "share";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DataFolder() {
    auto home = DataHome();
    if (!home) {
        Log::Error("no home folder to keep the game in");
        return std::nullopt;
    }
    std::filesystem::path folder = *home / GAME_FOLDER;
    std::error_code error;
    // An existing folder is no error here, so later runs pass through the same call.
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        Log::Error("cannot make the data folder {}: {}", folder.string(), error.message());
        return std::nullopt;
    }
    return folder;
}

std::optional<std::filesystem::path> FindResourcesFolder(const std::filesystem::path& executableFolder) {
    // For /usr/bin the candidates are /usr/bin/resources, then /usr/share/mendwell/resources; the
    // first that is a directory wins.
    for (const auto& candidate :
         {executableFolder / RESOURCES, executableFolder.parent_path() / "share" / GAME_FOLDER / RESOURCES}) {
        std::error_code error;
        // With the error code, a candidate that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> ResourcesFolder() {
    char* base = SDL_GetBasePath();
    if (!base) {
        Log::Error("cannot tell where the game is installed: {}", SDL_GetError());
        return std::nullopt;
    }
    // "/usr/bin/" becomes "/usr/bin"; with the separator kept, the parent_path in
    // FindResourcesFolder would only strip it and search /usr/bin/share.
    std::filesystem::path folder = std::filesystem::path(base).parent_path();  // drop the trailing separator
    SDL_free(base);
    auto found = FindResourcesFolder(folder);
    if (!found) Log::Error("no resources beside {} nor under its share folder", folder.string());
    return found;
}

}  // namespace engine
