/*
 * Keeps a joint's ties in step with the rope world that holds it. Creation registers the joint,
 * tying or enabling it asks for its rope to be laid out again, and removal or destruction
 * withdraws it. Before each such request after creation, the stored world and serial are matched
 * against the running world.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rope_world.h"

namespace engine {
namespace {

RopeWorld* RunningRopes(uint64_t serial) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world && world->Serial() == serial ? &world->Ropes() : nullptr;
}

}  // namespace

HingeJoint::HingeJoint(Body* connected, glm::vec2 at) : anchor(at), connectedBody(connected) {}

HingeJoint::~HingeJoint() {
    Leave();
}

void HingeJoint::Tie(Body* body, glm::vec2 at) {
    connectedBody.Reset(body);
    connectedAnchor = at;
    autoConnectedAnchor = false;
    // A joint not yet registered has a null world, so Tie then only stores the values.
    if (RopeWorld* ropes = RunningRopes(worldSerial); ropes && ropes == world) ropes->Reseat(this);
}

void HingeJoint::Reseat() {
    // Switching off does nothing in OnEnabledChanged; switching on makes the request. A joint that
    // was off ends up on.
    SetEnabled(false);
    SetEnabled(true);
}

Body* HingeJoint::OwnBody() const {
    for (const Node* n = GetNode(); n; n = n->Parent()) {
        Body* body = n->GetComponent<Body>();
        if (body && body->Enabled()) return body;
    }
    return nullptr;
}

void HingeJoint::OnCreate() {
    if (PhysicsWorld* running = PhysicsWorld::Current()) running->Ropes().Add(this);
}

void HingeJoint::OnRemove() {
    Leave();
}

void HingeJoint::OnEnabledChanged() {
    if (!Enabled()) return;
    if (RopeWorld* ropes = RunningRopes(worldSerial); ropes && ropes == world) ropes->Reseat(this);
}

void HingeJoint::Leave() {
    if (RopeWorld* ropes = RunningRopes(worldSerial); ropes && ropes == world) ropes->Remove(this);
    world = nullptr;
}

std::unique_ptr<Component> HingeJoint::Clone() const {
    auto copy = std::make_unique<HingeJoint>(connectedBody.Get(), anchor);
    copy->connectedAnchor = connectedAnchor;
    copy->autoConnectedAnchor = autoConnectedAnchor;
    return copy;
}

void HingeJoint::RemapReferences(const CloneMap& map) {
    // Until this runs, a clone is still tied to the same body as its original.
    connectedBody.Reset(map.Remap(connectedBody.Get()));
}

}  // namespace engine
