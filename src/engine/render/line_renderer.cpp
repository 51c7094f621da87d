/*
 * Submits the node's polyline to the draw list, first moving its points into world space unless
 * they are there already.
 */
#include "engine/render/line_renderer.h"

#include "engine/node.h"

namespace engine {

void LineRenderer::Submit(DrawContext& context) const {
    if (points.size() < 2) return;
    const Node* owner = GetNode();
    LineStyle style{width, color, owner->WorldZ(), lit, Space::World};
    if (worldSpace) {
        context.list.AddLine(points, style);
        return;
    }
    // This buffer can be refilled on each call because AddLine copies the points into the list.
    worldPoints.clear();
    for (glm::vec2 p : points) worldPoints.push_back(owner->TransformPoint(p));
    context.list.AddLine(worldPoints, style);
}

std::unique_ptr<Component> LineRenderer::Clone() const {
    auto copy = std::make_unique<LineRenderer>();
    copy->points = points;
    copy->worldSpace = worldSpace;
    copy->width = width;
    copy->color = color;
    copy->lit = lit;
    return copy;
}

}  // namespace engine
