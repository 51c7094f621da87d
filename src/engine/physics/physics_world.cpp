/*
 * Keeps the registry of colliders and turns their overlaps into enter and exit calls on
 * behaviours. A fixed step moves the ropes, closes gaps in the registry, finds the touching pairs,
 * compares them with the last step's pairs and then dispatches the differences. The pair list is
 * updated before handlers run, so a handler that asks for contacts or removes a collider meets the
 * new state. Handles in the pairs let dispatch skip colliders destroyed along the way.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/box_overlap.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rope_world.h"

namespace engine {
namespace {

PhysicsWorld* running = nullptr;
// Raised before use, so the first world gets 1, and the 0 that colliders and joints start with
// matches no world.
uint64_t lastSerial = 0;

uint64_t PairKey(uint32_t a, uint32_t b) {
    uint32_t low = std::min(a, b);
    uint32_t high = std::max(a, b);
    // The order of the arguments does not matter: ids 7 and 3 give 3 in the high half and 7 in the
    // low half either way.
    return (static_cast<uint64_t>(low) << 32) | high;
}

void TakeIn(Node* node, PhysicsWorld& world) {
    std::vector<Collider*> colliders;
    node->GetComponentsInChildren(colliders, true);
    for (Collider* collider : colliders) world.Add(collider);
    std::vector<HingeJoint*> joints;
    node->GetComponentsInChildren(joints, true);
    for (HingeJoint* joint : joints) world.Ropes().Add(joint);
}

bool InScene(const Node* node, const Node* sceneRoot) {
    return node && node->IsDescendantOf(sceneRoot);
}

}  // namespace

/// A live collider as one step sees it.
struct PhysicsWorld::Proxy {
    Collider* collider;
    // Null when the collider has no enabled body on its node or above.
    Body* body;
    uint32_t id;
    Corners corners;
    glm::vec2 min, max;
    bool trigger;
    bool axisAligned;
};

PhysicsWorld::PhysicsWorld() : serial(++lastSerial), ropes(std::make_unique<RopeWorld>(serial)) {
    if (running) Log::Error("a second physics world was made while one runs");
    running = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared so that colliders outliving the world do not try to leave it.
    for (Collider* collider : colliders)
        if (collider) collider->world = nullptr;
    if (running == this) running = nullptr;
}

PhysicsWorld* PhysicsWorld::Install(Engine& engine) {
    if (PhysicsWorld* existing = engine.GetService<PhysicsWorld>()) return existing;
    PhysicsWorld* world = engine.AddService(std::make_unique<PhysicsWorld>());
    // Colliders and joints created while no world ran did not register themselves, so both trees
    // are gathered here.
    TakeIn(engine.SceneRoot(), *world);
    TakeIn(engine.KeptRoot(), *world);
    return world;
}

PhysicsWorld* PhysicsWorld::Current() {
    return running;
}

void PhysicsWorld::Add(Collider* collider) {
    // Adding twice is harmless; a second entry would leave a stale slot behind.
    if (collider->world == this) return;
    collider->world = this;
    collider->worldSerial = serial;
    collider->slot = colliders.size();
    // Unlike the slot, the id does not change when the registry is compacted, so pair keys stay
    // comparable between steps.
    collider->id = nextId++;
    colliders.push_back(collider);
}

void PhysicsWorld::Remove(Collider* collider, bool dispatchExits) {
    if (collider->slot < colliders.size() && colliders[collider->slot] == collider) {
        // Leaving a hole keeps the other colliders' slots right and the list's length unchanged
        // until the next step compacts it.
        colliders[collider->slot] = nullptr;
        registryHoles = true;
    }
    collider->world = nullptr;
    std::vector<Pair> ended;
    std::erase_if(pairs, [&](Pair& pair) {
        // This also works from the collider's destructor: handles to it read as empty only once
        // the Object base is destroyed, which comes later.
        if (pair.a.Get() != collider && pair.b.Get() != collider) return false;
        ended.push_back(std::move(pair));
        return true;
    });
    // The pairs are already out of the list here, so without dispatch they end silently.
    if (!dispatchExits) return;
    std::vector<Pair> none;
    Dispatch(none, ended);
}

void PhysicsWorld::CompactRegistry() {
    if (!registryHoles) return;
    // Order is kept while slots shift down: A, hole, C becomes A, C, and C's slot goes from 2 to
    // 1.
    std::erase(colliders, nullptr);
    for (size_t i = 0; i < colliders.size(); ++i) colliders[i]->slot = i;
    registryHoles = false;
}

void PhysicsWorld::FixedStep(float seconds) {
    ropes->Step(seconds);
    // Must come before FindPairs, which dereferences the registry's entries without a null check.
    CompactRegistry();

    std::vector<Pair> found;
    FindPairs(found);

    // Both lists are sorted by key: what is only in the old one ended, what is only in the new one began.
    std::vector<Pair> next;
    std::vector<Pair> began;
    std::vector<Pair> ended;
    next.reserve(found.size());
    size_t i = 0;
    size_t j = 0;
    // Old keys 3, 5 against new keys 5, 8: 3 ends, 5 carries over, 8 begins.
    while (i < pairs.size() || j < found.size()) {
        if (j == found.size() || (i < pairs.size() && pairs[i].key < found[j].key)) {
            // If either collider has been destroyed, the pair is dropped without an exit call.
            if (pairs[i].a && pairs[i].b) ended.push_back(std::move(pairs[i]));
            ++i;
        } else if (i == pairs.size() || found[j].key < pairs[i].key) {
            began.push_back(found[j]);
            next.push_back(std::move(found[j]));
            ++j;
        } else {
            next.push_back(std::move(pairs[i]));
            ++i;
            ++j;
        }
    }
    pairs = std::move(next);
    Dispatch(began, ended);
}

void PhysicsWorld::FindPairs(std::vector<Pair>& found) {
    // Without a trigger nothing can touch, and nothing is measured.
    bool anyTrigger = std::any_of(colliders.begin(), colliders.end(),
                                  [](const Collider* c) { return c && c->isTrigger && c->Enabled(); });
    // `found` stays empty, so FixedStep ends whatever pairs still stood.
    if (!anyTrigger) return;

    // Every live box takes part: a solid one without a body can still meet a trigger that has one.
    proxies.clear();
    for (Collider* collider : colliders) {
        if (!collider->Enabled() || !collider->GetNode()->ActiveInHierarchy()) continue;
        Proxy proxy;
        proxy.corners = collider->WorldCorners();
        if (!HasArea(proxy.corners)) continue;
        proxy.collider = collider;
        proxy.body = collider->AttachedBody();
        proxy.id = collider->id;
        proxy.trigger = collider->isTrigger;
        proxy.axisAligned = IsAxisAligned(proxy.corners);
        proxy.min = proxy.max = proxy.corners[0];
        for (const glm::vec2& c : proxy.corners) {
            proxy.min = glm::min(proxy.min, c);
            proxy.max = glm::max(proxy.max, c);
        }
        proxies.push_back(proxy);
    }
    // While the same colliders are live, last step's order is nearly right and an insertion sort mends it.
    bool sameLive = orderIds.size() == proxies.size();
    // The ids must match in sequence, not just in number: `order` refers to proxies by index, and
    // an index is only reusable if it still means the same collider.
    for (size_t i = 0; sameLive && i < proxies.size(); ++i) sameLive = orderIds[i] == proxies[i].id;
    if (sameLive) {
        for (auto& entry : order) entry.first = proxies[entry.second].min.x;
        for (size_t i = 1; i < order.size(); ++i)
            for (size_t k = i; k > 0 && order[k] < order[k - 1]; --k) std::swap(order[k], order[k - 1]);
    } else {
        order.clear();
        orderIds.clear();
        for (uint32_t i = 0; i < proxies.size(); ++i) {
            order.push_back({proxies[i].min.x, i});
            orderIds.push_back(proxies[i].id);
        }
        std::sort(order.begin(), order.end());
    }

    // Sort and sweep along x: only triggers are kept open for solid boxes, so two solid boxes are never compared.
    openTriggers.clear();
    openSolids.clear();
    auto test = [&](const Proxy& p, const Proxy& q) {
        // At least one side needs a body, and two colliders of one body are skipped.
        if ((!p.body && !q.body) || p.body == q.body) return;
        if (p.min.y > q.max.y || q.min.y > p.max.y) return;
        // The sweep has settled x and the line above y, so for two upright boxes the bounds are
        // the answer; only a turned box needs the exact test.
        if (!(p.axisAligned && q.axisAligned) && !CornersOverlap(p.corners, q.corners)) return;
        found.push_back(Pair{PairKey(p.id, q.id), p.collider, q.collider});
    };
    for (const auto& [left, index] : order) {
        const Proxy& p = proxies[index];
        // Left edges arrive in rising order, so a box that ends before this one cannot meet a
        // later one either. The comparison is strict: a box ending at 2 is still tested against
        // one starting at 2.
        auto closed = [&, edge = left](uint32_t k) { return proxies[k].max.x < edge; };
        std::erase_if(openTriggers, closed);
        for (uint32_t k : openTriggers) test(p, proxies[k]);
        if (p.trigger) {
            // Solid boxes are read only when a trigger arrives, so stale ones can wait until then
            // to be dropped.
            std::erase_if(openSolids, closed);
            for (uint32_t k : openSolids) test(p, proxies[k]);
        }
        (p.trigger ? openTriggers : openSolids).push_back(index);
    }
    // FixedStep's merge relies on this order.
    std::sort(found.begin(), found.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

namespace {

// Every behaviour of the collider's node and of its body's node, taken before any of them runs.
void Hearers(const Collider* collider, std::vector<Handle<Behaviour>>& out) {
    std::vector<Behaviour*> found;
    Node* node = collider->GetNode();
    node->GetComponents(found);
    // The body's node is added only when it differs, or its behaviours would hear the contact
    // twice.
    if (Body* body = collider->AttachedBody(); body && body->GetNode() != node) body->GetNode()->GetComponents(found);
    for (Behaviour* behaviour : found) out.emplace_back(behaviour);
}

void Tell(Collider* hearer, Collider* other, bool enter) {
    std::vector<Handle<Behaviour>> hearers;
    Hearers(hearer, hearers);
    Handle<Collider> otherHandle(other);
    for (auto& handle : hearers) {
        Behaviour* behaviour = handle.Get();
        // An earlier handler may have destroyed this behaviour or the other collider, so both are
        // checked before each call.
        if (!behaviour || !otherHandle) continue;
        if (enter)
            behaviour->OnContactEnter(other);
        else
            behaviour->OnContactExit(other);
    }
}

}  // namespace

// Both sides of a pair are told, each about the other. The handles are tested again before the
// second side, because the first side's handlers may have destroyed either collider.
void PhysicsWorld::Dispatch(std::vector<Pair>& began, std::vector<Pair>& ended) {
    // Exits first, so that a contact that moves from one box to the next reads as leaving, then arriving.
    for (Pair& pair : ended) {
        if (pair.a && pair.b) Tell(pair.a.Get(), pair.b.Get(), false);
        if (pair.a && pair.b) Tell(pair.b.Get(), pair.a.Get(), false);
    }
    for (Pair& pair : began) {
        if (pair.a && pair.b) Tell(pair.a.Get(), pair.b.Get(), true);
        if (pair.a && pair.b) Tell(pair.b.Get(), pair.a.Get(), true);
    }
}

void PhysicsWorld::SceneUnloading() {
    // The departing scene hears nothing more; what is kept hears that its contacts with it ended.
    const Node* sceneRoot = Engine::Get().SceneRoot();
    std::vector<Pair> kept;
    std::vector<std::pair<Handle<Collider>, Handle<Collider>>> tellKept;
    for (Pair& pair : pairs) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) continue;
        bool aGoes = InScene(a->GetNode(), sceneRoot);
        bool bGoes = InScene(b->GetNode(), sceneRoot);
        // A pair with neither side in the scene carries on. With one side leaving, only the
        // staying side is told; with both leaving, the pair is dropped without a call.
        if (!aGoes && !bGoes) {
            kept.push_back(std::move(pair));
            continue;
        }
        if (!aGoes) tellKept.emplace_back(pair.a, pair.b);
        if (!bGoes) tellKept.emplace_back(pair.b, pair.a);
    }
    // Replaced before anyone is told, so a handler asking for its contacts no longer finds the
    // departing ones.
    pairs = std::move(kept);
    for (auto& [hearer, other] : tellKept)
        if (hearer && other) Tell(hearer.Get(), other.Get(), false);
}

// Answers from the stored pairs without measuring anything, so a move made since the last step
// does not show. Pairs need a trigger, so a solid box gets only triggers back.
std::vector<Collider*> PhysicsWorld::ContactsOf(const Collider* collider) const {
    std::vector<Collider*> out;
    for (const Pair& pair : pairs) {
        if (pair.a.Get() == collider && pair.b) out.push_back(pair.b.Get());
        if (pair.b.Get() == collider && pair.a) out.push_back(pair.a.Get());
    }
    return out;
}

}  // namespace engine
