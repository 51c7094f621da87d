/*
 * Turns pointer events into a pressed flag, a tint on a graphic and calls to the click listeners.
 * Down sets the flag and Up clears it, while Enter and Exit change only the tint, so a held finger
 * that slides off and back shows the press again.
 */
#include "engine/ui/ui_button.h"

#include "engine/node.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

bool UIButton::Handles(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click ||
           type == PointerEventType::Enter || type == PointerEventType::Exit;
}

void UIButton::OnPointer(PointerEventType type, const PointerEvent&) {
    switch (type) {
        case PointerEventType::Down:
            // A press while not interactable leaves the flag false, so a later Enter shows no
            // press either.
            pressed = interactable;
            ShowPressed(pressed);
            break;
        case PointerEventType::Enter:
            ShowPressed(pressed);
            break;
        case PointerEventType::Exit:
            ShowPressed(false);
            break;
        case PointerEventType::Up:
            pressed = false;
            ShowPressed(false);
            break;
        case PointerEventType::Click: {
            if (!interactable) break;
            Handle<Component> self(this);
            auto listeners = clickListeners;  // a listener may add more, or destroy the button
            for (const auto& listener : listeners) {
                if (!self) return;
                listener();
            }
            break;
        }
        default:
            break;
    }
}

void UIButton::ShowPressed(bool value) {
    UIGraphic* graphic = target ? target.Get() : GetNode()->GetComponent<UIGraphic>();
    if (graphic) graphic->stateTint = value ? PRESSED_TINT : Color{};
}

std::unique_ptr<Component> UIButton::Clone() const {
    auto copy = std::make_unique<UIButton>();
    // The click listeners and the pressed flag stay behind: a clone starts released, with nothing
    // to call.
    copy->target = target;
    copy->interactable = interactable;
    return copy;
}

void UIButton::RemapReferences(const CloneMap& map) {
    // Clone copies the target as it stands, so it names the original's graphic until this runs.
    target = map.Remap(target.Get());
}

}  // namespace engine
