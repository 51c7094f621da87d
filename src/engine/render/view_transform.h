#pragma once
#include <glm/vec2.hpp>

#include "engine/render/camera.h"

namespace engine {

/// Maps world units and logical screen pixels onto the pixels of the target being drawn. The logical screen keeps its
/// aspect and is centred, with bars where the target's aspect differs.
struct ViewTransform {
    Camera camera;
    glm::vec2 logicalSize{1280, 720};  // logical screen pixels
    glm::vec2 targetSize{1280, 720};   // real pixels of the window or offscreen target

    float Scale() const;       // real pixels per logical pixel
    glm::vec2 Offset() const;  // real pixels from the target's corner to the logical screen's
    float PixelsPerUnit() const { return logicalSize.y * 0.5f / camera.halfHeight; }  // logical pixels per world unit
    glm::vec2 HalfExtent() const;                                                     // visible half size, world units

    glm::vec2 WorldToScreen(glm::vec2 world) const;  // logical pixels, y down
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 ScreenToTarget(glm::vec2 screen) const { return Offset() + screen * Scale(); }
    glm::vec2 TargetToScreen(glm::vec2 target) const { return (target - Offset()) / Scale(); }
};

}  // namespace engine
