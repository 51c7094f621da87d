/*
 * Keeps a two-point line renderer stretched between two nodes. The first frame finds or adds the
 * renderer, and each tick copies the nodes' positions into it.
 */
#include "framework/behaviours/line.h"

#include "engine/node.h"
#include "engine/render/line_renderer.h"

void Line::OnFirstFrame() {
    engine::LineRenderer* renderer = GetNode()->GetComponent<engine::LineRenderer>();
    if (!renderer) renderer = GetNode()->AddComponent<engine::LineRenderer>();
    renderer->width = width;
    renderer->worldSpace = true;
    // Tick writes indexes 0 and 1 directly, so both points must exist before it runs.
    renderer->points.assign(2, glm::vec2(0));
    line.Reset(renderer);
}

void Line::Tick() {
    engine::LineRenderer* renderer = line.Get();
    engine::Node* from = point1.Get();
    engine::Node* to = point2.Get();
    if (!renderer || !from || !to) return;
    renderer->points[0] = glm::vec2(from->Position());
    renderer->points[1] = glm::vec2(to->Position());
}

std::unique_ptr<engine::Component> Line::Clone() const {
    // The renderer handle is not copied; the clone gets its own in OnFirstFrame.
    auto copy = std::make_unique<Line>();
    copy->point1 = point1;
    copy->point2 = point2;
    copy->width = width;
    return copy;
}

void Line::RemapReferences(const engine::CloneMap& map) {
    point1.Reset(map.Remap(point1.Get()));
    point2.Reset(map.Remap(point2.Get()));
}
