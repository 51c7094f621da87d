#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class Body;
class Node;
class RopeWorld;

/// Pins the body on its node (or the nearest ancestor's) to a connected body at one point, about which both may turn.
/// Chains of dynamic bodies hinged to one another make ropes; a joint without a connected body ties nothing.
///
/// A rope is laid out afresh whenever one of its joints is switched on or tied: its links hang in an even sag between
/// its two ends, so that a rope tied to a tool that lies far from where the rope was drawn does not snap across.
class HingeJoint : public Component {
public:
    HingeJoint() = default;
    explicit HingeJoint(Body* connected, glm::vec2 anchor = glm::vec2(0.0f));
    ~HingeJoint() override;

    /// Ties the joint to `body` at `at`, a point in the local units of the body's node (its origin by default).
    void Tie(Body* body, glm::vec2 at = glm::vec2(0.0f));
    /// Switches the joint off and on again, which lays its rope out afresh on where its ends are now.
    void Reseat();
    /// The body this joint belongs to: on its node or the nearest ancestor's.
    Body* OwnBody() const;

    void OnCreate() override;
    void OnRemove() override;
    void OnEnabledChanged() override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

    glm::vec2 anchor{0.0f};  // in the local units of this joint's node
    Handle<Body> connectedBody;
    glm::vec2 connectedAnchor{0.0f};  // in the local units of the connected body's node
    /// The connected anchor is taken, once, from where the anchor sits when the joint is first built: links drawn
    /// touching one another are hinged where they touch.
    bool autoConnectedAnchor = true;

private:
    friend class RopeWorld;
    void Leave();

    RopeWorld* world = nullptr;
    uint64_t worldSerial = 0;
    size_t slot = 0;
};

}  // namespace engine
