#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

/// Writes a short report into the data folder when the game dies of a fatal signal or an uncaught exception, then lets
/// it die as it would have. Sends nothing anywhere: the report stays with the player.
class CrashReporter {
public:
    /// Reports go to `<dataFolder>/crash-<UTC time>.txt`, headed by the application identifier (ten lowercase
    /// hexadecimal characters; anything else is kept but logged). Starting again replaces the folder and identifier.
    /// False when the folder's path is too long to keep.
    static bool Start(const std::filesystem::path& dataFolder, std::string_view appId);
    /// Puts back the handlers that were there before Start.
    static void Stop();
};

}  // namespace engine
