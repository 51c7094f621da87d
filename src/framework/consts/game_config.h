#pragma once

namespace GameConfig {
/// Compared with the stored version at start, and the suffix of every archive file name.
inline constexpr const char* GAME_VERSION = "1.0";
}  // namespace GameConfig
