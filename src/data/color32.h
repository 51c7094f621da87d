#pragma once
#include <cstdint>

/// A colour of four bytes, 0 to 255 each. Tables and archives keep only red, green and blue.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};
