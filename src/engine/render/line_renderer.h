#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a polyline through its points at its node's world z: cables, tubes, traces.
class LineRenderer : public Component, public Drawable {
public:
    std::vector<glm::vec2> points;  // in the node's space, or the world's when worldSpace
    bool worldSpace = false;
    float width = 0.05f;  // world units, whatever the node's scale
    Color color;
    bool lit = true;

    void Submit(DrawContext& context) const override;
    const Drawable* AsDrawable() const override { return this; }
    std::unique_ptr<Component> Clone() const override;

private:
    mutable std::vector<glm::vec2> worldPoints;  // reused from frame to frame
};

}  // namespace engine
