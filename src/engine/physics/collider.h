#pragma once
#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class Body;
class Node;
class PhysicsWorld;

/// The four world corners of a box: its local bottom-left, bottom-right, top-right and top-left, in that order.
using Corners = std::array<glm::vec2, 4>;

/// A box that contacts and queries see. Its offset and size are in its node's local units, so it turns, scales and
/// mirrors with the node; its layer is the node's layer. A trigger reports what it overlaps; a solid box is reported
/// only by the triggers that it meets.
class Collider : public Component {
public:
    /// Sides shorter than this in world units give a box of no area, which nothing sees.
    static constexpr float MIN_EXTENT = 0.005f;

    Collider() = default;
    Collider(glm::vec2 offset, glm::vec2 size, bool isTrigger = false);
    ~Collider() override;

    int Layer() const;
    Corners WorldCorners() const;
    glm::vec2 WorldCentre() const;
    /// The body on its node or on the nearest ancestor that has one; null when none.
    Body* AttachedBody() const;
    /// Enabled, on an active node, and of some area in the world.
    bool IsLive() const;
    bool ContainsPoint(glm::vec2 point) const;

    void OnCreate() override;
    void OnRemove() override;
    std::unique_ptr<Component> Clone() const override;

    glm::vec2 offset{0.0f};
    glm::vec2 size{1.0f};
    bool isTrigger = false;

private:
    friend class PhysicsWorld;
    void Leave(bool dispatchExits);

    // The world's registry slot; `world` is checked against the running world before it is used.
    PhysicsWorld* world = nullptr;
    uint64_t worldSerial = 0;
    size_t slot = 0;
    uint32_t id = 0;  // unique within the world, for pair keys

    // The corners as of the last call, while the node's world matrix and the box stay as they were.
    mutable Corners corners{};
    mutable glm::mat3 cornersMatrix{0.0f};
    mutable glm::vec2 cornersOffset{0.0f}, cornersSize{0.0f};

    // The body found last time, valid while every link of `chain` is still the parent of the one before it and no body
    // has come or gone since `bodyEpoch`.
    mutable Handle<Body> cachedBody;
    mutable std::vector<const Node*> chain;
    mutable uint64_t bodyEpoch = 0;
};

enum class BodyType {
    Kinematic,  // moved by the game; pushes the rope links tied to it
    Dynamic,    // moved by the rope simulation, as a link of a chain
};

/// A rigid body: the colliders on its node and below (down to the next body) are its shape, and contacts count between
/// them and triggers. Two colliders of one body never touch each other.
class Body : public Component {
public:
    static constexpr float DEFAULT_MASS = 1.0f;
    static constexpr float DEFAULT_DAMPING = 4.0f;  // per second, of both moving and turning

    explicit Body(BodyType bodyType = BodyType::Kinematic) : type(bodyType) {}
    ~Body() override;

    void OnCreate() override;
    void OnRemove() override;
    void OnEnabledChanged() override;
    std::unique_ptr<Component> Clone() const override;

    // Read when a rope that the body takes part in is built (when one of its joints is switched on or tied).
    BodyType type;
    float mass = DEFAULT_MASS;        // of a rope link
    float damping = DEFAULT_DAMPING;  // of a rope link
};

}  // namespace engine
