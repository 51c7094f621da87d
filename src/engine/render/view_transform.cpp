/*
 * Fits the logical screen into the target at one uniform scale, and converts between world units
 * and logical pixels with the y axis flipped, since world y grows upward and screen y downward.
 */
#include "engine/render/view_transform.h"

#include <algorithm>

namespace engine {

float ViewTransform::Scale() const {
    // The smaller ratio lets the whole logical screen fit: 1280x720 on a 1920x1200 target gives
    // min(1.5, 1.67) = 1.5, and Offset is then (0, 60).
    return std::min(targetSize.x / logicalSize.x, targetSize.y / logicalSize.y);
}

glm::vec2 ViewTransform::Offset() const {
    return (targetSize - logicalSize * Scale()) * 0.5f;
}

glm::vec2 ViewTransform::HalfExtent() const {
    return {camera.halfHeight * logicalSize.x / logicalSize.y, camera.halfHeight};
}

glm::vec2 ViewTransform::WorldToScreen(glm::vec2 world) const {
    float ppu = PixelsPerUnit();
    return {logicalSize.x * 0.5f + (world.x - camera.centre.x) * ppu,
            logicalSize.y * 0.5f - (world.y - camera.centre.y) * ppu};
}

glm::vec2 ViewTransform::ScreenToWorld(glm::vec2 screen) const {
    float ppu = PixelsPerUnit();
    return {camera.centre.x + (screen.x - logicalSize.x * 0.5f) / ppu,
            camera.centre.y - (screen.y - logicalSize.y * 0.5f) / ppu};
}

}  // namespace engine
