#pragma once
#include <glm/vec2.hpp>

namespace engine {

enum class PointerEventType { Enter, Exit, Down, Up, Click, DragBegin, Drag, DragEnd };

/// What a UI element hears of a finger. Positions are screen pixels of the logical screen, origin at the bottom left.
struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the finger's previous frame
};

/// A component that takes pointer events. Each event goes to the nearest handler of its type at or above the element
/// that the finger hit.
class UIPointerHandler {
public:
    virtual ~UIPointerHandler() = default;
    virtual bool Handles(PointerEventType type) const = 0;
    virtual void OnPointer(PointerEventType type, const PointerEvent& event) = 0;
};

}  // namespace engine
