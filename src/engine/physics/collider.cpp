/*
 * Places a box in the world from its node's matrix, and finds the body it belongs to and whether
 * it can be seen. Creation enters the collider in the running world's registry; removal and
 * destruction both take it out through Leave. Bodies report their coming, going and switching to
 * the world, whose epoch tells AttachedBody when to search again.
 */
#include "engine/physics/collider.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/node.h"
#include "engine/physics/box_overlap.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

void TellWorldOfBodies() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->BodiesChanged();
}

}  // namespace

Collider::Collider(glm::vec2 boxOffset, glm::vec2 boxSize, bool trigger)
    : offset(boxOffset), size(boxSize), isTrigger(trigger) {}

Collider::~Collider() {
    Leave(false);
}

int Collider::Layer() const {
    return GetNode() ? GetNode()->Layer() : 0;
}

Corners Collider::WorldCorners() const {
    const glm::mat3& matrix = GetNode()->WorldMatrix();
    if (matrix == cornersMatrix && offset == cornersOffset && size == cornersSize) return corners;
    glm::vec2 half = size * 0.5f;
    auto at = [&](glm::vec2 local) { return glm::vec2(matrix * glm::vec3(offset + local, 1.0f)); };
    corners = {at({-half.x, -half.y}), at({half.x, -half.y}), at({half.x, half.y}), at({-half.x, half.y})};
    cornersMatrix = matrix;
    cornersOffset = offset;
    cornersSize = size;
    return corners;
}

glm::vec2 Collider::WorldCentre() const {
    return GetNode()->TransformPoint(offset);
}

Body* Collider::AttachedBody() const {
    PhysicsWorld* running = PhysicsWorld::Current();
    uint64_t epoch = running ? running->BodyEpoch() : 0;
    bool chainHolds = epoch != 0 && epoch == bodyEpoch && !chain.empty();
    for (size_t i = 0; chainHolds && i + 1 < chain.size(); ++i) chainHolds = chain[i]->Parent() == chain[i + 1];
    // With no body found, the chain ran up to the root, so the root must still have no parent:
    // hanging it under a node with a body would otherwise go unnoticed.
    if (chainHolds && !cachedBody) chainHolds = chain.back()->Parent() == nullptr;
    if (chainHolds) return cachedBody.Get();

    chain.clear();
    cachedBody.Reset();
    for (const Node* n = GetNode(); n; n = n->Parent()) {
        chain.push_back(n);
        Body* body = n->GetComponent<Body>();
        if (body && body->Enabled()) {
            cachedBody.Reset(body);
            break;
        }
    }
    bodyEpoch = epoch;
    return cachedBody.Get();
}

bool Collider::IsLive() const {
    if (!Enabled() || !GetNode() || !GetNode()->ActiveInHierarchy()) return false;
    // Size 1 on a node scaled by 0.001 has sides of 0.001, below MIN_EXTENT, so it is not live.
    return HasArea(WorldCorners());
}

bool Collider::ContainsPoint(glm::vec2 point) const {
    if (!IsLive()) return false;
    // In local space a turned box can be tested as an upright one. Size (2, 1) takes local x from
    // -1 to 1 and y from -0.5 to 0.5, edges included; abs lets a negative size work too.
    glm::vec2 local = GetNode()->InverseTransformPoint(point) - offset;
    glm::vec2 half = glm::abs(size) * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y;
}

void Collider::OnCreate() {
    if (PhysicsWorld* running = PhysicsWorld::Current()) running->Add(this);
}

void Collider::OnRemove() {
    Leave(true);
}

void Collider::Leave(bool dispatchExits) {
    PhysicsWorld* running = PhysicsWorld::Current();
    // The serial is compared as well as the address, since a later world may be allocated where an
    // earlier one stood.
    if (world && world == running && running->Serial() == worldSerial) running->Remove(this, dispatchExits);
    world = nullptr;
}

std::unique_ptr<Component> Collider::Clone() const {
    return std::make_unique<Collider>(offset, size, isTrigger);
}

Body::~Body() {
    TellWorldOfBodies();
}
void Body::OnCreate() {
    TellWorldOfBodies();
}
void Body::OnRemove() {
    TellWorldOfBodies();
}
void Body::OnEnabledChanged() {
    TellWorldOfBodies();
}

std::unique_ptr<Component> Body::Clone() const {
    auto copy = std::make_unique<Body>(type);
    copy->mass = mass;
    copy->damping = damping;
    return copy;
}

}  // namespace engine
