#include "engine/physics/box_overlap.h"

#include <box2d/box2d.h>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// The polygon is filled in directly rather than through Set(), whose hull step gives up on thin boxes; the caller has
// made sure that the box has an area, so the normals are finite. No skin radius: boxes that are apart never touch.
b2PolygonShape MakePolygon(const Corners& corners) {
    glm::vec2 e1 = corners[1] - corners[0];
    glm::vec2 e2 = corners[3] - corners[0];
    bool counterClockwise = e1.x * e2.y - e1.y * e2.x > 0.0f;
    static constexpr int CCW[4] = {0, 1, 2, 3};
    static constexpr int CW[4] = {0, 3, 2, 1};
    const int* order = counterClockwise ? CCW : CW;
    b2PolygonShape shape;
    shape.m_count = 4;
    shape.m_radius = 0.0f;
    glm::vec2 centre(0.0f);
    for (int i = 0; i < 4; ++i) {
        glm::vec2 v = corners[static_cast<size_t>(order[i])];
        shape.m_vertices[i].Set(v.x, v.y);
        centre += v * 0.25f;
    }
    for (int i = 0; i < 4; ++i) {
        b2Vec2 edge = shape.m_vertices[(i + 1) % 4] - shape.m_vertices[i];
        b2Vec2 normal(edge.y, -edge.x);
        normal.Normalize();
        shape.m_normals[i] = normal;
    }
    shape.m_centroid.Set(centre.x, centre.y);
    return shape;
}

}  // namespace

bool HasArea(const Corners& c) {
    constexpr float MIN_SQUARED = Collider::MIN_EXTENT * Collider::MIN_EXTENT;
    glm::vec2 e1 = c[1] - c[0];
    glm::vec2 e2 = c[3] - c[0];
    return glm::dot(e1, e1) >= MIN_SQUARED && glm::dot(e2, e2) >= MIN_SQUARED;
}

bool IsAxisAligned(const Corners& c) {
    return (c[0].y == c[1].y && c[0].x == c[3].x) || (c[0].x == c[1].x && c[0].y == c[3].y);
}

bool CornersOverlap(const Corners& a, const Corners& b) {
    b2PolygonShape shapeA = MakePolygon(a);
    b2PolygonShape shapeB = MakePolygon(b);
    b2Transform identity;
    identity.SetIdentity();
    return b2TestOverlap(&shapeA, 0, &shapeB, 0, identity, identity);
}

}  // namespace engine
