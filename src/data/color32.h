#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math.h"

/// A colour of four bytes, 0 to 255 each. Tables and archives keep only red, green and blue.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Color32&) const = default;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }

    /// The same colour as drawing takes it.
    engine::Color Tint() const { return engine::Color::FromBytes(r, g, b, a); }
    /// The nearest bytes to a drawn colour, each channel held to 0..1 first.
    static Color32 Of(const engine::Color& c) {
        auto byte = [](float channel) {
            return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
};
