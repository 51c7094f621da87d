#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "data/color32.h"

/// The drawing on a paint board: three bytes a pixel (red, green, blue), rows from the bottom edge up, white when new.
/// Strokes are round stamps; a long segment gets a stamp on every third point of its pixel walk, which reads as a
/// line at a third of the cost.
class PaintCanvas {
public:
    static constexpr int BRUSH_SIZE = 5;  // stamp radius, pixels
    static constexpr int BYTES_PER_PIXEL = 3;
    static constexpr uint8_t WHITE = 255;

    void Reset(int width, int height);
    /// Takes the bytes as the drawing when they are exactly its size; false, leaving it as it was, otherwise.
    bool Load(std::string_view bytes);

    /// One segment of a stroke: a chain of stamps when the ends lie more than a stamp's radius apart, else a stamp at
    /// the end.
    void Paint(glm::vec2 from, glm::vec2 to, Color32 color);
    /// Paints the columns from `from.x` up to but not including `to.x`, and the rows likewise, white.
    void DrawRect(glm::ivec2 from, glm::ivec2 to);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    /// The colour at a pixel inside the drawing.
    Color32 At(int x, int y) const;

private:
    void DrawCircle(int x, int y, Color32 color);
    void DrawLine(glm::ivec2 from, glm::ivec2 to, Color32 color);
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width + x) * BYTES_PER_PIXEL; }

    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
