#pragma once

/// Resource folders. Only EFFECT (effect templates, pooled under their full path) and MODEL (item models and the
/// character template) are read; sounds and the configuration tables have folders of their own.
namespace PathConst {
inline constexpr const char* UI = "assets/ui/";
inline constexpr const char* EFFECT = "assets/effect/";
inline constexpr const char* MODEL = "prefabs/model/";
inline constexpr const char* AUDIO = "prefabs/audio/";
inline constexpr const char* CONFIG = "prefabs/config/";
inline constexpr const char* ORIGAMI = "prefabs/origami/";
inline constexpr const char* PUZZLE = "prefabs/puzzle/";
}  // namespace PathConst
