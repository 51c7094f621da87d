#pragma once
#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui_pointer.h"

namespace engine {
class Node;
}

/// Lets a finger drag a UI panel about inside its parent, without bounds; the panel comes to the front when pressed.
class DragObject : public engine::Component, public engine::UIPointerHandler {
public:
    /// The panel that moves; its own node unless set.
    engine::Handle<engine::Node> targetObject;

    void OnCreate() override;
    bool Handles(engine::PointerEventType type) const override;
    void OnPointer(engine::PointerEventType type, const engine::PointerEvent& event) override;
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    glm::vec2 Local_Pointer_Position{0};  // the press, in the parent's space
    glm::vec2 Panel_Local_Position{0};    // the panel's place at the press
};
