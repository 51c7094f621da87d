/*
 * Draws round stamps and white rectangles into a byte buffer, clipping them to its bounds so that
 * strokes may run off the drawing. Reset sizes the buffer and has to come before Load, which
 * accepts only that size. Paint chooses between a single stamp and a walked line of stamps.
 */
#include "kinds/everyday/paint/paint_canvas.h"

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>

namespace {

constexpr int MIN_DISTANCE = PaintCanvas::BRUSH_SIZE / 2;  // points of the walk skipped between two stamps

}  // namespace

void PaintCanvas::Reset(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(static_cast<size_t>(width) * height * BYTES_PER_PIXEL, WHITE);
}

// The size check keeps the buffer in step with width and height: a 4 by 2 drawing takes exactly 24
// bytes.
bool PaintCanvas::Load(std::string_view bytes) {
    if (bytes.size() != pixels.size()) return false;
    std::copy(bytes.begin(), bytes.end(), pixels.begin());
    return true;
}

Color32 PaintCanvas::At(int x, int y) const {
    size_t at = Offset(x, y);
    return Color32{pixels[at], pixels[at + 1], pixels[at + 2], 255};
}

// Equal ends must take the single stamp: the line walk would visit one point and leave no mark.
void PaintCanvas::Paint(glm::vec2 from, glm::vec2 to, Color32 color) {
    if (glm::distance(from, to) > static_cast<float>(BRUSH_SIZE))
        DrawLine(glm::ivec2(from), glm::ivec2(to), color);
    else
        DrawCircle(static_cast<int>(to.x), static_cast<int>(to.y), color);
}

void PaintCanvas::DrawCircle(int x, int y, Color32 color) {
    constexpr int r = BRUSH_SIZE;
    for (int ty = -r; ty < r; ++ty) {
        int py = y + ty;
        if (py < 0 || py >= height) continue;
        for (int tx = -r; tx < r; ++tx) {
            int px = x + tx;
            // Offsets at distance 5 or more are dropped, so the middle row runs from -4 to 4, nine
            // pixels.
            if (px < 0 || px >= width || tx * tx + ty * ty >= r * r) continue;
            size_t at = Offset(px, py);
            pixels[at] = color.r;
            pixels[at + 1] = color.g;
            pixels[at + 2] = color.b;
        }
    }
}

// Bresenham's walk. From (0,0) to (6,0) it stamps at x = 2 and x = 5; the end point gets no stamp
// of its own but lies within the last one's radius.
void PaintCanvas::DrawLine(glm::ivec2 from, glm::ivec2 to, Color32 color) {
    int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    int err = dx - dy;
    int pixelCount = 0;
    for (glm::ivec2 at = from;;) {
        if (++pixelCount > MIN_DISTANCE) {
            DrawCircle(at.x, at.y, color);
            pixelCount = 0;
        }
        if (at == to) return;
        // Both tests use the error from before the step, so one pass can move diagonally.
        int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            at.x += sx;
        }
        if (e2 < dx) {
            err += dx;
            at.y += sy;
        }
    }
}

void PaintCanvas::DrawRect(glm::ivec2 from, glm::ivec2 to) {
    int x0 = std::max(from.x, 0), x1 = std::min(to.x, width);
    // An empty or reversed range fails the comparisons below and paints nothing.
    int y0 = std::max(from.y, 0), y1 = std::min(to.y, height);
    for (int y = y0; y < y1; ++y)
        if (x0 < x1)
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(Offset(x0, y)), (x1 - x0) * BYTES_PER_PIXEL,
                        WHITE);
}
