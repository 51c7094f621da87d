#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/service.h"

namespace engine {

class Body;
class Collider;
class Engine;
class HingeJoint;
class Node;
class RopeWorld;

/// Layer masks have bit n set for layer n (0 to 31).
using LayerMask = uint32_t;
constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;
constexpr LayerMask LayerBit(int layer) {
    return 1u << layer;
}

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec2 point{0.0f};  // world units
    float distance = 0.0f;  // from the origin along the ray; 0 when the ray starts inside
};

/// Trigger contacts, queries and ropes. Installed once per engine, before the scene is built; every fixed step it moves
/// the ropes, then finds which pairs of colliders overlap and tells both sides what began and ended.
///
/// A pair counts when one of its colliders is a trigger and one belongs to a body (either may be both), and the two do
/// not belong to the same body. Enters and exits are heard by every behaviour on each collider's node and on its
/// body's node, enabled or not, so that a behaviour that was switched off keeps its contact lists whole. A pair ends
/// when the boxes part, when neither is a trigger any more, when one is disabled, made inactive or loses its body, and
/// when one is destroyed (heard at once, while both are whole). Pairs with a collider of the departing scene end
/// unheard when the scene is replaced, except by the kept side.
class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Adds the service to the engine and takes in the colliders, bodies and joints that already exist.
    static PhysicsWorld* Install(Engine& engine);
    /// The running world, or null.
    static PhysicsWorld* Current();

    // --- queries: they see transforms set earlier in the frame, hit triggers, and skip disabled and inactive
    // colliders.
    /// Every collider on the segment from origin along the normalised direction, by distance and then by world z,
    /// nearest first. A ray that starts inside a collider hits it at distance 0. A zero direction (or no distance) is a
    /// point cast: every collider that contains the origin, at distance 0.
    static std::vector<RaycastHit> Raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask);
    static std::optional<RaycastHit> RaycastFirst(glm::vec2 origin, glm::vec2 direction, float distance,
                                                  LayerMask mask);
    /// Colliders that contain the point, nearest in z first.
    static std::vector<Collider*> OverlapPoint(glm::vec2 point, LayerMask mask);
    /// Colliders that overlap a box of that centre and size turned by `degrees`, nearest in z first.
    static std::vector<Collider*> OverlapBox(glm::vec2 centre, glm::vec2 size, float degrees, LayerMask mask);

    /// The colliders that touch this one now, as of the last step.
    std::vector<Collider*> ContactsOf(const Collider* collider) const;
    size_t ContactCount() const { return pairs.size(); }
    RopeWorld& Ropes() { return *ropes; }

    void FixedStep(float seconds) override;
    void SceneUnloading() override;

    // --- bookkeeping called by the components ---
    void Add(Collider* collider);
    void Remove(Collider* collider, bool dispatchExits);
    void BodiesChanged() { ++bodyEpoch; }
    uint64_t BodyEpoch() const { return bodyEpoch; }
    uint64_t Serial() const { return serial; }

private:
    struct Proxy;
    struct Pair {
        uint64_t key;  // smaller id in the high half
        Handle<Collider> a, b;
    };
    void FindPairs(std::vector<Pair>& found);
    void Dispatch(std::vector<Pair>& began, std::vector<Pair>& ended);
    void CompactRegistry();

    uint64_t serial;
    uint64_t bodyEpoch = 1;
    uint32_t nextId = 1;
    std::vector<Collider*> colliders;  // null slots are compacted at the start of a step
    bool registryHoles = false;
    std::vector<Pair> pairs;  // sorted by key
    // Scratch of one step, kept for its memory.
    std::vector<Proxy> proxies;
    std::vector<std::pair<float, uint32_t>> order;  // proxies by their left edge
    std::vector<uint32_t> orderIds;                 // the collider of each proxy when the order was made
    std::vector<uint32_t> openTriggers, openSolids;
    std::unique_ptr<RopeWorld> ropes;
};

}  // namespace engine
