#pragma once

/// The effect templates that every play scene preloads from PathConst::EFFECT.
namespace EffectConst {
inline constexpr const char* WATER_WAVE = "efc_water_wave";
inline constexpr const char* WATER_FALL = "efc_water_fall";
inline constexpr const char* BLINK_1 = "efc_blink_1";
inline constexpr const char* EXPLODE_1 = "efc_explode_1";
}  // namespace EffectConst
