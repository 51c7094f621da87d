#pragma once

/// Names of the sprite materials that the bundle manager looks up, and of the grey screen material.
namespace ShaderConst {
inline constexpr const char* DIFFUSE = "Sprites/Diffuse";
inline constexpr const char* FILL = "Sprites/DiffuseFill";
inline constexpr const char* WATER = "Sprites/DiffuseWater";
inline constexpr const char* WATER_FILL = "Sprites/DiffuseWaterFill";
inline constexpr const char* UI_GREY = "Custom/UIGrey";
}  // namespace ShaderConst
