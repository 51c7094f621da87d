#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels read back from a target: 4 bytes each, red, green, blue, alpha (straight), the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    std::array<uint8_t, 4> At(int x, int y) const {
        size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

/// Writes a PNG; false, with a logged error, when it cannot.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
