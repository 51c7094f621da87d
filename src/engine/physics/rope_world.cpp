/*
 * Runs hinged chains in a private Box2D world, where each participating body has a simulated twin
 * without fixtures. A step gathers the live joints as ties, rebuilds the twins when the ties
 * differ from the last build, a body is gone or a reseat was asked for, then drives the twins from
 * their nodes, steps the world and writes awake dynamic twins back to their nodes. Members, edges
 * and ropes refer to each other by index, so they are valid only until the next rebuild and are
 * replaced together. The pose remembered at each write is what lets the next step tell a node
 * moved by the game from one moved here.
 */
#include "engine/physics/rope_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"

namespace engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float MOVE_EPSILON = 1e-4f;      // world units: a link node that moved less was not moved by the game
constexpr float TURN_EPSILON = 1e-3f;      // radians, likewise
constexpr float SEATED_TOLERANCE = 0.05f;  // world units of the worst joint gap of a rope that needs no new layout
constexpr float MIN_LINK_LENGTH = 0.05f;   // world units, for the turning inertia of a link with one joint
// Stands for no member, since 0 is a valid index.
constexpr size_t NONE = std::numeric_limits<size_t>::max();

b2Vec2 ToB2(glm::vec2 v) {
    return {v.x, v.y};
}
glm::vec2 ToGlm(b2Vec2 v) {
    return {v.x, v.y};
}

struct Pose {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // radians
};

// Keeps only the planar position and the angle; depth and scale do not enter the simulation
// through the pose.
Pose NodePose(const Node* node) {
    return {glm::vec2(node->Position()), glm::radians(node->Rotation())};
}

// Gives an anchor's world place for a pose that the twin may not have taken yet, which is why
// LayOut and Hold use it rather than asking the twin.
glm::vec2 PointOf(const Pose& pose, b2Vec2 local) {
    return pose.position + Rotate(ToGlm(local), pose.angle);
}

}  // namespace

struct RopeWorld::Impl {
    /// A body that takes part, with its simulated twin.
    struct Member {
        Handle<Body> body;
        b2Body* sim = nullptr;
        bool dynamic = false;
        // Drive compares the node with this, so it has to be refreshed whenever the node or the
        // twin is moved to match the other.
        Pose written;  // the node's pose as of the last step
    };
    /// A live joint that ties two bodies; the simulation is rebuilt whenever the set of these changes.
    struct Tie {
        // The pointers in the last built list are only compared, not followed, because what they
        // point to may be gone by then.
        const HingeJoint* joint;
        const Body* own;
        const Body* other;
        bool operator==(const Tie&) const = default;
    };
    struct Edge {
        const HingeJoint* joint;
        size_t a, b;            // members
        b2Vec2 localA, localB;  // anchors in the twins' frames
    };
    struct Link {
        size_t member;
        // Both are in the link twin's own frame; their distance is the length the link adds to the
        // chain.
        b2Vec2 in, out;  // anchors toward the mount and toward the tied end
    };
    /// A chain from a kinematic mount to a kinematic tied end.
    struct Rope {
        std::vector<Link> links;
        std::vector<size_t> edges;
        size_t mount = NONE;
        size_t tied = NONE;
        b2Vec2 mountAnchor{0.0f, 0.0f};
        b2Vec2 tiedAnchor{0.0f, 0.0f};
        float reach = 0.0f;
        bool layOut = false;
    };

    explicit Impl(uint64_t ownerSerial) : serial(ownerSerial) {}

    void Rebuild(const std::vector<Tie>& ties);
    size_t MemberOf(Body* body);
    void FindRopes();
    void Drive(float seconds);
    void Hold(const Rope& rope, std::vector<Pose>& targets) const;
    float WorstGap(const Rope& rope) const;
    void LayOut(const Rope& rope);
    void WriteBack(bool awakeOnly);

    uint64_t serial;
    b2World world{b2Vec2(0.0f, GRAVITY)};
    std::vector<HingeJoint*> joints;  // null slots are compacted at the start of a step
    bool holes = false;
    std::vector<const HingeJoint*> reseats;
    std::vector<Tie> built;
    std::vector<Member> members;
    std::unordered_map<const Body*, size_t> memberIndex;
    std::vector<Edge> edges;
    std::vector<Rope> ropes;
    std::vector<size_t> writeOrder;  // dynamic members, parents before children, so that a write keeps the ones before
};

RopeWorld::RopeWorld(uint64_t serial) : impl(std::make_unique<Impl>(serial)) {}

RopeWorld::~RopeWorld() {
    // A joint may outlive this world, so its back pointer is cleared here.
    for (HingeJoint* joint : impl->joints)
        if (joint) joint->world = nullptr;
}

// Adding twice to the same world does nothing. The slot stored in the joint lets Remove find it
// without a search.
void RopeWorld::Add(HingeJoint* joint) {
    if (joint->world == this) return;
    joint->world = this;
    joint->worldSerial = impl->serial;
    joint->slot = impl->joints.size();
    impl->joints.push_back(joint);
}

// Leaves a null in the list instead of erasing, so that the slots held by the other joints stay
// right until Step compacts them.
void RopeWorld::Remove(HingeJoint* joint) {
    if (joint->slot < impl->joints.size() && impl->joints[joint->slot] == joint) {
        impl->joints[joint->slot] = nullptr;
        impl->holes = true;
    }
    // Drops every request by this joint, as the same joint may have been queued more than once.
    std::erase(impl->reseats, joint);
    joint->world = nullptr;
}

// A waiting request makes the next Step rebuild even when the ties are unchanged; duplicates cost
// only list space, because Rebuild merely looks for membership.
void RopeWorld::Reseat(HingeJoint* joint) {
    impl->reseats.push_back(joint);
}

int RopeWorld::LinkCount() const {
    return static_cast<int>(
        std::count_if(impl->members.begin(), impl->members.end(), [](const Impl::Member& m) { return m.dynamic; }));
}

int RopeWorld::AwakeLinkCount() const {
    return static_cast<int>(std::count_if(impl->members.begin(), impl->members.end(),
                                          [](const Impl::Member& m) { return m.dynamic && m.sim->IsAwake(); }));
}

void RopeWorld::Step(float seconds) {
    Impl& s = *impl;
    if (s.holes) {
        std::erase(s.joints, nullptr);
        // Erasing the nulls shifted the later joints down, so each slot is renumbered before
        // Remove relies on it again.
        for (size_t i = 0; i < s.joints.size(); ++i) s.joints[i]->slot = i;
        s.holes = false;
    }
    std::vector<Impl::Tie> ties;
    for (HingeJoint* joint : s.joints) {
        if (!joint->IsActiveAndEnabled()) continue;
        Body* own = joint->OwnBody();
        Body* other = joint->connectedBody.Get();
        if (!own || !other || own == other || !own->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) continue;
        // Neither end could be moved by the solver, so such a joint has nothing to simulate.
        if (own->type == BodyType::Kinematic && other->type == BodyType::Kinematic) continue;
        ties.push_back({joint, own, other});
    }
    // Checked apart from the ties: a new body could lie at a destroyed one's address and compare
    // equal, while the handle to the old one is empty.
    bool lost = std::any_of(s.members.begin(), s.members.end(), [](const Impl::Member& m) { return !m.body; });
    // Mass and damping are read only in a rebuild, so changing them alone has no effect until one
    // happens.
    if (lost || ties != s.built || !s.reseats.empty()) s.Rebuild(ties);
    if (s.members.empty()) return;
    // Comes before the sleep test because moved nodes wake their twins here; testing first would
    // leave a sleeping rope behind its ends.
    s.Drive(seconds);
    bool awake =
        std::any_of(s.members.begin(), s.members.end(), [](const Impl::Member& m) { return m.sim->IsAwake(); });
    if (!awake) return;
    s.world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    s.WriteBack(true);
}

// Returns the body's index, making a twin at the node's present pose on first use. A body named by
// several ties thus gets one twin, which is what links the joints into a chain.
size_t RopeWorld::Impl::MemberOf(Body* body) {
    if (auto it = memberIndex.find(body); it != memberIndex.end()) return it->second;
    Pose pose = NodePose(body->GetNode());
    b2BodyDef def;
    def.type = body->type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.linearDamping = body->damping;
    def.angularDamping = body->damping;
    Member member{body, world.CreateBody(&def), body->type == BodyType::Dynamic, pose};
    members.push_back(member);
    memberIndex[body] = members.size() - 1;
    return members.size() - 1;
}

void RopeWorld::Impl::Rebuild(const std::vector<Tie>& ties) {
    // Links that stay keep their speed unless their rope is laid out afresh.
    std::unordered_map<const Body*, std::pair<b2Vec2, float>> speeds;
    for (const Member& m : members)
        if (m.body && m.dynamic) speeds[m.body.Get()] = {m.sim->GetLinearVelocity(), m.sim->GetAngularVelocity()};
    // Box2D destroys the joints attached to a body along with it, so they need no separate
    // removal.
    for (const Member& m : members) world.DestroyBody(m.sim);
    members.clear();
    memberIndex.clear();
    edges.clear();

    for (const Tie& tie : ties) {
        auto* joint = const_cast<HingeJoint*>(tie.joint);
        Body* own = const_cast<Body*>(tie.own);
        Body* other = const_cast<Body*>(tie.other);
        size_t a = MemberOf(own);
        size_t b = MemberOf(other);
        glm::vec2 worldAnchor = joint->GetNode()->TransformPoint(joint->anchor);
        // The anchor is captured once, from the layout at the first build. Clearing the flag makes
        // later rebuilds reuse it instead of capturing a chain that has since swung or stretched.
        if (joint->autoConnectedAnchor) {
            joint->connectedAnchor = other->GetNode()->InverseTransformPoint(worldAnchor);
            joint->autoConnectedAnchor = false;
        }
        glm::vec2 worldConnected = other->GetNode()->TransformPoint(joint->connectedAnchor);
        b2RevoluteJointDef def;
        def.bodyA = members[a].sim;
        def.bodyB = members[b].sim;
        // Anchors go through world space because a twin has only position and angle; whatever else
        // the node's transform does to the anchor is thereby already included.
        def.localAnchorA = def.bodyA->GetLocalPoint(ToB2(worldAnchor));
        def.localAnchorB = def.bodyB->GetLocalPoint(ToB2(worldConnected));
        def.referenceAngle = def.bodyB->GetAngle() - def.bodyA->GetAngle();
        def.collideConnected = false;
        world.CreateJoint(&def);
        edges.push_back({joint, a, b, def.localAnchorA, def.localAnchorB});
    }

    // A link weighs its mass, spread along the span between its joints.
    for (size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        if (!m.dynamic) continue;
        std::vector<glm::vec2> anchors;
        for (const Edge& e : edges) {
            if (e.a == i) anchors.push_back(ToGlm(e.localA));
            if (e.b == i) anchors.push_back(ToGlm(e.localB));
        }
        // There is at least one anchor, since members are created only for the two sides of a tie,
        // and each tie adds an edge.
        glm::vec2 from = anchors.front();
        glm::vec2 to = anchors.front();
        for (glm::vec2 p : anchors)
            if (glm::distance(p, from) > glm::distance(to, from)) to = p;
        // With a single anchor the span is 0, and Box2D needs an inertia above zero about the
        // centre of mass.
        float length = std::max(glm::distance(from, to), MIN_LINK_LENGTH);
        glm::vec2 centre = (from + to) * 0.5f;
        b2MassData mass;
        mass.mass = m.body->mass;
        mass.center = ToB2(centre);
        // Box2D expects inertia about the body's origin, so a thin rod's value about its centre is
        // shifted by the centre's squared distance. Mass 2 with anchors (0, 0) and (0, -1) gives 2
        // * (1/12 + 0.25), about 0.67.
        mass.I = mass.mass * (length * length / 12.0f + glm::dot(centre, centre));
        m.sim->SetMassData(&mass);
        // Speeds are restored after the mass data, because Box2D's linear velocity is that of the
        // centre of mass, which SetMassData moves.
        if (auto it = speeds.find(m.body.Get()); it != speeds.end()) {
            m.sim->SetLinearVelocity(it->second.first);
            m.sim->SetAngularVelocity(it->second.second);
        }
    }

    writeOrder.clear();
    std::vector<int> depth(members.size(), 0);
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i].dynamic) continue;
        writeOrder.push_back(i);
        // Depth counts the node itself and all its ancestors, so a parent sorts before its
        // children.
        for (const Node* n = members[i].body->GetNode(); n; n = n->Parent()) ++depth[i];
    }
    std::stable_sort(writeOrder.begin(), writeOrder.end(), [&](size_t a, size_t b) { return depth[a] < depth[b]; });

    FindRopes();
    for (Rope& rope : ropes) {
        bool asked = std::any_of(rope.edges.begin(), rope.edges.end(), [&](size_t e) {
            return std::find(reseats.begin(), reseats.end(), edges[e].joint) != reseats.end();
        });
        if (asked && rope.tied != NONE) LayOut(rope);
    }
    // Left in place, the requests would force a rebuild on every step.
    reseats.clear();
    built = ties;
}

// Walks from joint to joint to collect ropes. Mount, two links and tied end give three edges and
// two links; marking edges as used keeps the same chain from being found again from its far end.
void RopeWorld::Impl::FindRopes() {
    ropes.clear();
    std::vector<std::vector<size_t>> touching(members.size());
    for (size_t e = 0; e < edges.size(); ++e) {
        touching[edges[e].a].push_back(e);
        touching[edges[e].b].push_back(e);
    }
    // A chain starts at a kinematic body's edge and runs through links that have two joints each, until it reaches
    // another kinematic body. Anything else (a loose end, a fork) is simulated but neither held nor laid out.
    std::vector<bool> used(edges.size(), false);
    for (size_t start = 0; start < edges.size(); ++start) {
        if (used[start]) continue;
        const Edge& first = edges[start];
        size_t from = !members[first.a].dynamic ? first.a : (!members[first.b].dynamic ? first.b : NONE);
        if (from == NONE) continue;
        Rope rope;
        rope.mount = from;
        size_t edge = start;
        size_t at = from;
        bool chain = true;
        while (true) {
            used[edge] = true;
            rope.edges.push_back(edge);
            const Edge& e = edges[edge];
            // A joint may name its two bodies in either order, so the anchors are sorted by
            // walking direction: one on the body being left, one on the body reached.
            bool forward = e.a == at;
            size_t next = forward ? e.b : e.a;
            b2Vec2 leave = forward ? e.localA : e.localB;
            b2Vec2 arrive = forward ? e.localB : e.localA;
            if (rope.links.empty())
                rope.mountAnchor = leave;
            else
                rope.links.back().out = leave;
            if (!members[next].dynamic) {
                rope.tied = next;
                rope.tiedAnchor = arrive;
                break;
            }
            // The out anchor is provisional and is overwritten when the walk leaves this link
            // through its other joint.
            rope.links.push_back({next, arrive, arrive});
            // One edge means a loose end, three or more a fork.
            if (touching[next].size() != 2) {
                chain = false;
                break;
            }
            edge = touching[next][0] == edge ? touching[next][1] : touching[next][0];
            at = next;
            // Each round consumes an unused edge, so the walk must end.
            if (used[edge]) {
                chain = false;
                break;
            }
        }
        if (!chain || rope.links.empty()) continue;
        // The mount is the end whose node the links hang under.
        const Node* firstLink = members[rope.links.front().member].body->GetNode();
        const Node* lastLink = members[rope.links.back().member].body->GetNode();
        bool mountHolds = firstLink->IsDescendantOf(members[rope.mount].body->GetNode());
        bool tiedHolds = lastLink->IsDescendantOf(members[rope.tied].body->GetNode());
        // The ends are swapped only when the hierarchy clearly says so; if both ends or neither
        // hold the links, the walking order stands. Each link's anchors swap too, so that in still
        // faces the mount. The edge list needs no reversal, as its order is not used.
        if (tiedHolds && !mountHolds) {
            std::reverse(rope.links.begin(), rope.links.end());
            for (Link& link : rope.links) std::swap(link.in, link.out);
            std::swap(rope.mount, rope.tied);
            std::swap(rope.mountAnchor, rope.tiedAnchor);
        }
        for (const Link& link : rope.links) rope.reach += glm::distance(ToGlm(link.in), ToGlm(link.out));
        ropes.push_back(std::move(rope));
    }
}

// Pulls the tied end's target straight toward the mount anchor, changing only the target and not
// the node. With a reach of 2 the limit is 1.94; an end 4 away moves back by 4 * (1 - 1.94 / 4) =
// 2.06.
void RopeWorld::Impl::Hold(const Rope& rope, std::vector<Pose>& targets) const {
    glm::vec2 centre = PointOf(targets[rope.mount], rope.mountAnchor);
    glm::vec2 end = PointOf(targets[rope.tied], rope.tiedAnchor);
    float limit = REACH_SHARE * rope.reach;
    glm::vec2 away = end - centre;
    float length = glm::length(away);
    if (length > limit) targets[rope.tied].position -= away * (1.0f - limit / length);
}

// Measures the twins as they stand, not their nodes, so LayOut has to place the tied twin before
// asking.
float RopeWorld::Impl::WorstGap(const Rope& rope) const {
    float worst = 0.0f;
    for (size_t e : rope.edges) {
        const Edge& edge = edges[e];
        b2Vec2 gap = members[edge.a].sim->GetWorldPoint(edge.localA) - members[edge.b].sim->GetWorldPoint(edge.localB);
        worst = std::max(worst, gap.Length());
    }
    return worst;
}

void RopeWorld::Impl::LayOut(const Rope& rope) {
    // Put the tied end where it is held, then hang the links in an even V between the two ends, of the chain's length.
    std::vector<Pose> targets(members.size());
    for (size_t i = 0; i < members.size(); ++i) targets[i] = NodePose(members[i].body->GetNode());
    Hold(rope, targets);
    b2Body* tied = members[rope.tied].sim;
    tied->SetTransform(ToB2(targets[rope.tied].position), targets[rope.tied].angle);
    // A rope that already fits keeps its shape and speed. The reach test also protects the
    // divisions by half below.
    if (WorstGap(rope) <= SEATED_TOLERANCE || rope.reach <= 0.0f) return;

    glm::vec2 p = PointOf(targets[rope.mount], rope.mountAnchor);
    glm::vec2 q = PointOf(targets[rope.tied], rope.tiedAnchor);
    float half = rope.reach * 0.5f;
    float span = glm::distance(p, q);
    glm::vec2 down(0.0f, -1.0f);
    if (span > MOVE_EPSILON) {
        glm::vec2 along = (q - p) / span;
        // A perpendicular to the span, flipped if it points up. For a vertical span it is
        // horizontal, so the V opens sideways.
        down = glm::vec2(along.y, -along.x);
        if (down.y > 0.0f) down = -down;
    }
    // Each arm of the V is the hypotenuse over half the span: reach 2 and span 1.2 give sqrt(1 -
    // 0.36) = 0.8.
    float sag = std::sqrt(std::max(0.0f, half * half - span * span * 0.25f));
    glm::vec2 apex = (p + q) * 0.5f + down * sag;
    // Maps a length along the chain to a point on the V: 0 is the mount anchor, half the apex, the
    // full reach the tied anchor.
    auto at = [&](float s) { return s <= half ? Lerp(p, apex, s / half) : Lerp(apex, q, (s - half) / half); };

    float s = 0.0f;
    for (const Link& link : rope.links) {
        float length = glm::distance(ToGlm(link.in), ToGlm(link.out));
        glm::vec2 from = at(s);
        glm::vec2 to = at(s + length);
        s += length;
        b2Body* sim = members[link.member].sim;
        glm::vec2 local = ToGlm(link.out - link.in);
        float angle = sim->GetAngle();
        // Turns the link so that its in-to-out direction lies along the V. A link across the apex
        // follows a chord shorter than itself, so its out anchor overshoots a little and the
        // solver closes that gap. A link too short to have a direction keeps its angle.
        if (length > MOVE_EPSILON && glm::distance(from, to) > MOVE_EPSILON)
            angle = std::atan2(to.y - from.y, to.x - from.x) - std::atan2(local.y, local.x);
        // Solves for the body origin that puts the in anchor exactly on its point.
        glm::vec2 position = from - Rotate(ToGlm(link.in), angle);
        sim->SetTransform(ToB2(position), angle);
        sim->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        sim->SetAngularVelocity(0.0f);
        sim->SetAwake(true);
    }
    // Includes sleeping links and updates the remembered poses, so the next Drive does not mistake
    // the new layout for a move by the game.
    WriteBack(false);
}

// Brings the twins in line with the nodes before the world steps. All targets are read first, then
// tied ends are held, then kinematic twins are moved, since holding needs the final pose of both
// ends.
void RopeWorld::Impl::Drive(float seconds) {
    std::vector<Pose> targets(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        targets[i] = NodePose(m.body->GetNode());
        if (!m.dynamic) continue;
        // A link node that the game moved (with its rope, say) carries its twin along.
        bool moved = glm::distance(targets[i].position, m.written.position) > MOVE_EPSILON ||
                     std::abs(targets[i].angle - m.written.angle) > TURN_EPSILON;
        if (moved) {
            m.sim->SetTransform(ToB2(targets[i].position), targets[i].angle);
            m.sim->SetAwake(true);
            m.written = targets[i];
        }
    }
    for (const Rope& rope : ropes)
        if (rope.tied != NONE) Hold(rope, targets);
    std::vector<bool> jumped(members.size(), false);
    for (size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        if (m.dynamic) continue;
        glm::vec2 shift = targets[i].position - ToGlm(m.sim->GetPosition());
        float turn = glm::radians(DeltaAngle(glm::degrees(m.sim->GetAngle()), glm::degrees(targets[i].angle)));
        // Such an end is placed at once with no speed, so the links are not flung after it; its
        // rope is laid out below.
        if (glm::length(shift) > JUMP_DISTANCE) {
            m.sim->SetTransform(ToB2(targets[i].position), targets[i].angle);
            m.sim->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            m.sim->SetAngularVelocity(0.0f);
            jumped[i] = true;
            continue;
        }
        // Only a real move wakes the chain, so that a rope whose ends stand still can sleep.
        b2Vec2 velocity = ToB2(shift / seconds);
        float spin = turn / seconds;
        if (velocity.LengthSquared() > 0.0f || spin != 0.0f) {
            m.sim->SetLinearVelocity(velocity);
            m.sim->SetAngularVelocity(spin);
            m.sim->SetAwake(true);
        } else if (m.sim->IsAwake()) {
            m.sim->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            m.sim->SetAngularVelocity(0.0f);
        }
    }
    // Waits until every end has been placed, because both ends of a rope may jump in the same
    // step.
    for (const Rope& rope : ropes)
        if (rope.tied != NONE && (jumped[rope.mount] || jumped[rope.tied])) LayOut(rope);
}

void RopeWorld::Impl::WriteBack(bool awakeOnly) {
    for (size_t i : writeOrder) {
        Member& m = members[i];
        if (awakeOnly && !m.sim->IsAwake()) continue;
        Node* node = m.body->GetNode();
        node->SetPosition(ToGlm(m.sim->GetPosition()));
        node->SetRotation(glm::degrees(m.sim->GetAngle()));
        // Read back from the node rather than copied from the twin, so that rounding in the node's
        // transform does not look like a move.
        m.written = NodePose(node);
    }
}

}  // namespace engine
