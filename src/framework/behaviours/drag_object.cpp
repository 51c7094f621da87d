/*
 * Moves a panel by the pointer's travel since the press, not to the pointer itself, so the panel
 * doesn't jump under the finger. Down stores both starting places and Drag adds the difference, so
 * a Down has to come first. Both places are in the parent's space, and without a parent the events
 * do nothing.
 */
#include "framework/behaviours/drag_object.h"

#include "engine/node.h"
#include "engine/ui/ui_rect.h"

void DragObject::OnCreate() {
    if (!targetObject) targetObject.Reset(GetNode());
}

bool DragObject::Handles(engine::PointerEventType type) const {
    return type == engine::PointerEventType::Down || type == engine::PointerEventType::Drag;
}

void DragObject::OnPointer(engine::PointerEventType type, const engine::PointerEvent& event) {
    engine::Node* target = targetObject.Get();
    engine::Node* parent = target ? target->Parent() : nullptr;
    if (!parent) return;
    auto pointer = engine::ScreenToLocal(parent, event.position);
    if (type == engine::PointerEventType::Down) {
        Panel_Local_Position = glm::vec2(target->LocalPosition());
        if (pointer) Local_Pointer_Position = *pointer;
        target->SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
        return;
    }
    // Pressed at (10, 0) with the panel at (100, 50), a pointer at (15, 0) puts the panel at (105,
    // 50).
    if (pointer) target->SetLocalPosition(Panel_Local_Position + (*pointer - Local_Pointer_Position));
}

std::unique_ptr<engine::Component> DragObject::Clone() const {
    auto copy = std::make_unique<DragObject>();
    copy->targetObject = targetObject;
    return copy;
}

void DragObject::RemapReferences(const engine::CloneMap& map) {
    targetObject.Reset(map.Remap(targetObject.Get()));
}
