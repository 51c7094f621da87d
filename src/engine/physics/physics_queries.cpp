#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/box_overlap.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr int LAYER_COUNT = 32;

bool OnMask(const Collider* collider, LayerMask mask) {
    int layer = collider->Layer();
    return layer >= 0 && layer < LAYER_COUNT && (mask & LayerBit(layer)) != 0;
}

/// Where along the segment p0 + t (p1 - p0), t in 0..1, it first meets the box |x| <= half.x, |y| <= half.y; 0 when
/// it starts inside, nothing when it misses.
std::optional<float> SegmentEntry(glm::vec2 p0, glm::vec2 p1, glm::vec2 half) {
    float enter = 0.0f;
    float leave = 1.0f;
    glm::vec2 d = p1 - p0;
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0f) {
            if (std::abs(p0[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - p0[axis]) / d[axis];
        float t1 = (half[axis] - p0[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// The ray in the collider's own box space, where the box is axis-aligned about its offset. An affine map keeps the
/// fraction along the segment, so the hit's distance carries straight back.
std::optional<float> RayFraction(const Collider& collider, glm::vec2 from, glm::vec2 to) {
    const glm::mat3& world = collider.GetNode()->WorldMatrix();
    glm::mat3 toLocal = glm::inverse(world);
    glm::vec2 p0 = glm::vec2(toLocal * glm::vec3(from, 1.0f)) - collider.offset;
    glm::vec2 p1 = glm::vec2(toLocal * glm::vec3(to, 1.0f)) - collider.offset;
    return SegmentEntry(p0, p1, glm::abs(collider.size) * 0.5f);
}

void SortByDistanceThenDepth(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetNode()->WorldZ() < b.collider->GetNode()->WorldZ();
    });
}

struct Bounds {
    glm::vec2 min, max;
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

Bounds BoundsOf(const Corners& corners) {
    Bounds b{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        b.min = glm::min(b.min, c);
        b.max = glm::max(b.max, c);
    }
    return b;
}

/// Visits each collider on the mask that the world sees, with its corners, when its bounds meet `area`.
template <typename Visit>
void EachLiveCollider(const std::vector<Collider*>& colliders, LayerMask mask, const Bounds& area, Visit visit) {
    // A visit may not change the registry; the list is walked by index so that a new entry is simply not seen.
    for (size_t i = 0, count = colliders.size(); i < count; ++i) {
        Collider* collider = colliders[i];
        if (!collider || !OnMask(collider, mask) || !collider->Enabled() || !collider->GetNode()->ActiveInHierarchy())
            continue;
        Corners corners = collider->WorldCorners();
        if (HasArea(corners) && BoundsOf(corners).Overlaps(area)) visit(collider, corners);
    }
}

std::vector<Collider*> Colliders(const std::vector<RaycastHit>& hits) {
    std::vector<Collider*> out;
    out.reserve(hits.size());
    for (const RaycastHit& hit : hits) out.push_back(hit.collider);
    return out;
}

/// The running world; a cast before the world is installed is a wiring fault, said once, and finds nothing.
PhysicsWorld* QueryWorld() {
    static bool told = false;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world && !told) {
        told = true;
        Log::Error("a physics query ran before the physics world was installed");
    }
    return world;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = QueryWorld();
    if (!world) return hits;
    float length = glm::length(direction);
    bool pointCast = length == 0.0f || !(distance > 0.0f);
    glm::vec2 unit = pointCast ? glm::vec2(0.0f) : direction / length;
    glm::vec2 end = origin + unit * distance;
    Bounds area{glm::min(origin, end), glm::max(origin, end)};
    EachLiveCollider(world->colliders, mask, area, [&](Collider* collider, const Corners&) {
        if (pointCast) {
            if (collider->ContainsPoint(origin)) hits.push_back({collider, origin, 0.0f});
            return;
        }
        if (std::optional<float> t = RayFraction(*collider, origin, end))
            hits.push_back({collider, origin + unit * (*t * distance), *t * distance});
    });
    SortByDistanceThenDepth(hits);
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::RaycastFirst(glm::vec2 origin, glm::vec2 direction, float distance,
                                                     LayerMask mask) {
    std::vector<RaycastHit> hits = Raycast(origin, direction, distance, mask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(glm::vec2 point, LayerMask mask) {
    return Colliders(Raycast(point, glm::vec2(0.0f), 0.0f, mask));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec2 centre, glm::vec2 size, float degrees, LayerMask mask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = QueryWorld();
    if (!world) return {};
    float radians = glm::radians(degrees);
    glm::vec2 axisX = glm::vec2(std::cos(radians), std::sin(radians)) * (size.x * 0.5f);
    glm::vec2 axisY = glm::vec2(-std::sin(radians), std::cos(radians)) * (size.y * 0.5f);
    Corners box{centre - axisX - axisY, centre + axisX - axisY, centre + axisX + axisY, centre - axisX + axisY};
    if (!HasArea(box)) return OverlapPoint(centre, mask);
    EachLiveCollider(world->colliders, mask, BoundsOf(box), [&](Collider* collider, const Corners& corners) {
        if (CornersOverlap(box, corners)) hits.push_back({collider, centre, 0.0f});
    });
    SortByDistanceThenDepth(hits);
    return Colliders(hits);
}

}  // namespace engine
