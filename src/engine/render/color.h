#pragma once
#include <charconv>
#include <optional>
#include <string_view>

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
/// An opaque colour written "#rrggbb", or none.
inline std::optional<Color> ReadHexColor(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
    unsigned value = 0;
    auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return Color::FromBytes(static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
                            static_cast<int>(value & 0xFF));
}

}  // namespace engine
