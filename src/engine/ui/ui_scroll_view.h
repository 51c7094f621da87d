#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Node;

/// A window onto a larger content node, a direct child of this node, that a finger drags. Let go, the content glides
/// on and slows down; pulled past an end, it stretches less and less and springs back when released.
class UIScrollView : public Behaviour, public UIPointerHandler {
public:
    static constexpr float ELASTIC_SECONDS = 0.1f;      // time of the spring back
    static constexpr float DECELERATION_RATE = 0.135f;  // fraction of the glide speed left after a second
    static constexpr float STOP_SPEED = 1.0f;           // canvas pixels a second, below which a glide stops
    static constexpr float RUBBER_FACTOR = 0.55f;       // stiffness of the stretch past an end

    Handle<Node> content;
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;

    /// 0 at the left (bottom) end, 1 at the right (top) end; past an end it reads below 0 or above 1.
    glm::vec2 NormalizedPosition() const;
    /// Moves the content at once; values outside 0..1 are kept until the spring brings the content back.
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalNormalizedPosition(float x);
    glm::vec2 Velocity() const { return velocity; }
    bool Dragging() const { return dragging; }
    /// Heard whenever the normalised position changes, with the new position.
    void AddValueChangedListener(std::function<void(glm::vec2)> listener) { listeners.push_back(std::move(listener)); }

    bool Handles(PointerEventType type) const override;
    void OnPointer(PointerEventType type, const PointerEvent& event) override;
    void LateTick() override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Bounds {
        UIBox view;     // this node's rectangle, own space
        UIBox content;  // the content's bounds in the same space
    };
    bool GetBounds(Bounds& out) const;
    /// How far the content, moved by `delta`, would have to move back to lie within the view.
    glm::vec2 EndOffset(const Bounds& bounds, glm::vec2 delta) const;
    void MoveContentTo(glm::vec2 localPosition);
    void NotifyIfMoved();

    std::vector<std::function<void(glm::vec2)>> listeners;
    glm::vec2 velocity{0.0f};  // canvas pixels a second
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 lastContentPosition{0.0f};  // for the speed while dragging
    glm::vec2 reported{0.0f};
    bool hasReported = false;
    bool dragging = false;
    int dragFinger = 0;  // the one finger that moves the content while dragging
};

}  // namespace engine
