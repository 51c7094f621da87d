#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine
struct TouchEventData;
class OperationDisplayerItem;

/// What the operating display shows: the game menu or one of the eight games, each a behaviour on a fresh copy of its
/// content template. The display forwards the touches it receives to the behaviour it shows. The games keep no
/// score: each piece of work finishes by itself with a sparkle, and the back button returns to the menu.
class OperationComponent : public engine::Behaviour {
public:
    static constexpr float FINISHED_SECONDS = 3.0f;  // how long a finishing sparkle shows
    static constexpr double SPARKLE_Z = -0.00001;    // the sparkle sits just in front of its piece

    /// Set by the display right after the behaviour is attached; until then touches are ignored.
    engine::Handle<OperationDisplayerItem> displayer;

    virtual void TouchDown(TouchEventData&) {}
    virtual void TouchMove(TouchEventData&) {}
    virtual void TouchUp(TouchEventData&) {}

    /// Gives every sparkle still showing back to its pool.
    void OnRemove() override;

    /// Every sparkle this game started: one for each piece of work finished.
    const std::vector<engine::Handle<engine::Node>>& Sparkles() const { return efcs; }

protected:
    /// The nearest collider of this copy's parts at the world point on that physics layer, or null.
    engine::Collider* CastAt(glm::vec2 point, int layer) const;
    /// The child of the copy at that path, or null.
    engine::Node* Part(const char* path) const;
    /// Finds the copy's back button, the part "BtnBack".
    void FindBackButton();
    /// True when the collider is the back button's: the menu is then shown again, with the button's sound.
    bool IsBackButton(const engine::Collider* hit);
    /// A piece of work is done: its sound and a sparkle at the world point, parented to this copy.
    void ShowFinished(glm::vec3 world);
    /// Whether the copy's touches may be handled: the display link is set.
    bool Linked() const { return static_cast<bool>(displayer); }

    engine::Handle<engine::Node> btnBack;
    std::vector<engine::Handle<engine::Node>> efcs;
};
