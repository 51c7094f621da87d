#pragma once
#include <string>

#include "engine/platform/screen_settings.h"

using PlatformType = engine::PlatformType;

/// The build's settings as the game reads them.
class ClientConfig {
public:
    ClientConfig() = delete;

    static constexpr PlatformType PLATFORM = engine::PLATFORM;
    /// Whether the game's own log lines (Trace) are printed; the shipped game keeps them quiet.
    static inline bool showLog = false;

    /// The player's data folder, ending in the directory separator.
    static std::string PersistentPath();
    /// The folder of the baked read-only resources, ending in the directory separator.
    static std::string RootPath();
    static std::string GetPersistentPath(const std::string& fileName) { return PersistentPath() + fileName; }
    static std::string GetPath(const std::string& fileName) { return RootPath() + fileName; }

    /// Loads that may start in one frame.
    static constexpr int LoadBudget() { return PLATFORM == PlatformType::IOS ? 10 : 12; }
};
