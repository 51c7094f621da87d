/*
 * Scrolls a content node inside its parent's rectangle. OnPointer moves the content with the
 * finger that began the drag, and LateTick takes over after release, springing it back from beyond
 * an end or letting it glide on. Both measure with GetBounds and EndOffset and move through
 * MoveContentTo, which tells the listeners when the normalized position changes. While dragging,
 * LateTick also measures the speed that the glide will start from.
 */
#include "engine/ui/ui_scroll_view.h"

#include <cmath>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"

namespace engine {
namespace {

constexpr float SNAP_DISTANCE = 0.01f;        // canvas pixels from an end at which the spring lets go
constexpr float DRAG_SPEED_RESPONSE = 10.0f;  // per second: how fast the measured speed follows the finger

// How far content pulled `over` pixels past an end is shown past it: less and less, never beyond one view.
float RubberDelta(float over, float viewSize) {
    // The result rises towards viewSize without reaching it: where the pull times RUBBER_FACTOR
    // equals viewSize, half a view is shown. The sign follows `over`.
    return (1.0f - 1.0f / (std::abs(over) * UIScrollView::RUBBER_FACTOR / viewSize + 1.0f)) * viewSize *
           (over < 0.0f ? -1.0f : 1.0f);
}

// A critically damped approach to the target over about `seconds`, carrying its speed.
float SmoothDamp(float current, float target, float& speed, float seconds, float dt) {
    float omega = 2.0f / seconds;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from either side; stopping there prevents
    // swinging around it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

}  // namespace

bool UIScrollView::GetBounds(Bounds& out) const {
    Node* c = content.Get();
    // The content must be a direct child, because its layout is derived below straight from the
    // view's rectangle.
    if (!c || c->Parent() != GetNode()) return false;
    std::optional<UILayout> own = LayoutOf(GetNode());
    if (!own) return false;
    out.view = own->rect;
    // With an identity matrix as the parent's, the "screen" bounds come out in the view's own
    // space, the same one that the content's local position moves in.
    UILayout inside = ChildLayout({glm::mat3(1.0f), own->rect}, c);
    out.content = inside.ScreenBounds();
    // Content smaller than the view counts as filling it, around its pivot.
    const UIRect* rect = c->GetComponent<UIRect>();
    glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
    glm::vec2 missing = glm::max(out.view.Size() - out.content.Size(), glm::vec2(0.0f));
    // For a view 300 high, content 200 high and a pivot y of 1, the missing 100 all goes below, so
    // the content rests at the top. EndOffset relies on this: content at least as large as the
    // view cannot fall short at both ends at once.
    out.content.min -= missing * pivot;
    out.content.max += missing * (1.0f - pivot);
    return true;
}

glm::vec2 UIScrollView::EndOffset(const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float low = b.content.min[axis] + delta[axis];
        float high = b.content.max[axis] + delta[axis];
        // The offset is what brings the content back to the end it has left, and 0 within range.
        // With a view from 0 to 300, content moved to -600 to 250 gives 50.
        if (low > b.view.min[axis])
            offset[axis] = b.view.min[axis] - low;
        else if (high < b.view.max[axis])
            offset[axis] = b.view.max[axis] - high;
    }
    return offset;
}

glm::vec2 UIScrollView::NormalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {0.0f, 0.0f};
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float span = b.content.Size()[axis] - b.view.Size()[axis];
        // 0 shows the left or bottom end and 1 the right or top. Content 800 wide in a view of
        // 300, starting 125 before it, gives 125 / 500 = 0.25.
        if (span > 0.0f) out[axis] = (b.view.min[axis] - b.content.min[axis]) / span;
    }
    return out;
}

void UIScrollView::SetNormalizedPosition(glm::vec2 position) {
    Bounds b;
    if (!GetBounds(b)) return;
    glm::vec2 delta{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        float span = b.content.Size()[axis] - b.view.Size()[axis];
        // The inverse of NormalizedPosition. The value is not clamped, so one outside 0 to 1 puts
        // the content past an end, from where LateTick springs it back.
        if (span > 0.0f) delta[axis] = b.view.min[axis] - position[axis] * span - b.content.min[axis];
    }
    glm::vec3 p = content->LocalPosition();
    MoveContentTo(glm::vec2(p.x, p.y) + delta);
}

void UIScrollView::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, NormalizedPosition().y});
}

bool UIScrollView::Handles(PointerEventType type) const {
    return type == PointerEventType::DragBegin || type == PointerEventType::Drag || type == PointerEventType::DragEnd;
}

void UIScrollView::OnPointer(PointerEventType type, const PointerEvent& event) {
    Node* c = content.Get();
    std::optional<UILayout> own = LayoutOf(GetNode());
    if (!c || !own) return;
    glm::vec2 pointer = own->ToLocal(event.position);
    glm::vec3 now = c->LocalPosition();
    glm::vec2 current(now.x, now.y);
    // While one finger drags, events of the others are dropped, including their DragBegin.
    if (dragging && event.fingerId != dragFinger) return;
    switch (type) {
        case PointerEventType::DragBegin:
            dragging = true;
            dragFinger = event.fingerId;
            velocity = {0.0f, 0.0f};
            // Each Drag is measured from these starting points and not from the last position, so
            // the rubber damping does not build up from event to event.
            pointerStart = pointer;
            contentStart = current;
            lastContentPosition = current;
            break;
        case PointerEventType::Drag: {
            if (!dragging) break;
            glm::vec2 moved = pointer - pointerStart;
            if (!horizontal) moved.x = 0.0f;
            if (!vertical) moved.y = 0.0f;
            glm::vec2 position = contentStart + moved;
            Bounds b;
            if (!GetBounds(b)) break;
            // The bounds belong to the content's current place, so the move still to be made is
            // passed as the delta.
            glm::vec2 offset = EndOffset(b, position - current);
            // First back to the end, then past it again by the damped distance: the offset points
            // inwards, so subtracting its rubber value moves outwards.
            position += offset;
            for (int axis = 0; axis < 2; ++axis)
                if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], b.view.Size()[axis]);
            MoveContentTo(position);
            break;
        }
        case PointerEventType::DragEnd:
            // The velocity is kept, as LateTick glides on with it.
            dragging = false;
            break;
        default:
            break;
    }
}

void UIScrollView::LateTick() {
    Node* c = content.Get();
    Bounds b;
    if (!c || !GetBounds(b)) return;
    float dt = Time::Delta();
    glm::vec3 now = c->LocalPosition();
    glm::vec2 position(now.x, now.y);
    if (!dragging && dt > 0.0f) {
        glm::vec2 offset = EndOffset(b, {0.0f, 0.0f});
        for (int axis = 0; axis < 2; ++axis) {
            bool movable = axis == 0 ? horizontal : vertical;
            // The spring comes before the glide and takes over its velocity, so content flung past
            // an end slows and returns without a jump.
            if (movable && offset[axis] != 0.0f) {
                float target = position[axis] + offset[axis];
                if (std::abs(offset[axis]) < SNAP_DISTANCE) {
                    position[axis] = target;
                    velocity[axis] = 0.0f;
                } else {
                    position[axis] = SmoothDamp(position[axis], target, velocity[axis], ELASTIC_SECONDS, dt);
                }
            } else if (movable && inertia) {
                // The power makes the slowing independent of the frame rate: two steps of half the
                // time leave the same speed as one whole step.
                velocity[axis] *= std::pow(DECELERATION_RATE, dt);
                if (std::abs(velocity[axis]) < STOP_SPEED) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (position != glm::vec2(now.x, now.y)) MoveContentTo(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        glm::vec2 measured = (position - lastContentPosition) / dt;
        // Blending evens out jerky finger movement; a frame of 0.02 seconds takes a fifth of the
        // newly measured speed.
        velocity = Lerp(velocity, measured, dt * DRAG_SPEED_RESPONSE);
    }
    glm::vec3 after = c->LocalPosition();
    lastContentPosition = {after.x, after.y};
    // Catches changes that did not pass through MoveContentTo, such as a resized view.
    NotifyIfMoved();
}

void UIScrollView::MoveContentTo(glm::vec2 localPosition) {
    NotifyIfMoved();  // the position before the move is the one to compare with
    if (Node* c = content.Get()) c->SetLocalPosition(localPosition);
    NotifyIfMoved();
}

void UIScrollView::NotifyIfMoved() {
    glm::vec2 value = NormalizedPosition();
    // The first value is only recorded, with no listener called.
    if (!hasReported) {
        reported = value;
        hasReported = true;
        return;
    }
    if (value == reported) return;
    // Stored before the listeners run, so that a move made by one of them is compared with this
    // value and does not report it again.
    reported = value;
    Handle<Component> self(this);
    auto copy = listeners;  // a listener may move the content again, which reports the newer position
    for (const auto& listener : copy) {
        if (!self) return;
        listener(value);
    }
}

std::unique_ptr<Component> UIScrollView::Clone() const {
    auto copy = std::make_unique<UIScrollView>();
    // Listeners, velocity and any drag under way are not carried over.
    copy->content = content;
    copy->horizontal = horizontal;
    copy->vertical = vertical;
    copy->inertia = inertia;
    return copy;
}

void UIScrollView::RemapReferences(const CloneMap& map) {
    content = map.Remap(content.Get());
}

}  // namespace engine
