#pragma once
#include "engine/math.h"

namespace engine {

// Drawing multiplies a picture by a Color (straight alpha, each channel 0..1).

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color SLATE{0x41 / 255.0f, 0x4C / 255.0f, 0x70 / 255.0f, 1};  // the palette's dark ink

inline constexpr Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline constexpr Color WithAlpha(const Color& c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace engine
