#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class HingeJoint;

/// The simulation of hinged chains, kept apart from contacts and queries: only bodies that a live joint ties take part.
/// Dynamic bodies are moved by it and their nodes take the simulated place each step; kinematic ones follow their
/// nodes.
///
/// A rope is a chain between two kinematic ends: its mount (the end whose node the links hang under) and its tied end
/// (a tool part, say). The tied end is held to 97 % of the chain's reach from the mount, since a chain pulled straight
/// cannot settle; the game draws the rest of the way with a line. A tied end that jumps further than a link can follow
/// in one step has its rope laid out afresh. A chain at rest falls asleep and costs nothing until an end moves.
class RopeWorld {
public:
    static constexpr float GRAVITY = -10.0f;      // units per second squared
    static constexpr float REACH_SHARE = 0.97f;   // of the chain's length, that the tied end may be from the mount
    static constexpr float JUMP_DISTANCE = 1.0f;  // world units in one step: an end moved that far was put there

    /// `serial` is that of the physics world that owns it.
    explicit RopeWorld(uint64_t serial);
    ~RopeWorld();
    RopeWorld(const RopeWorld&) = delete;
    RopeWorld& operator=(const RopeWorld&) = delete;

    void Add(HingeJoint* joint);
    void Remove(HingeJoint* joint);
    /// The joint's rope is laid out afresh at the next step.
    void Reseat(HingeJoint* joint);
    void Step(float seconds);

    /// Links being simulated, and of them those awake.
    int LinkCount() const;
    int AwakeLinkCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
