/*
 * Turns a finger's place along the node's rectangle into a value from 0 to 1 and shows it on the
 * fill and the handle. OnPointer measures along the slider's axis and passes the result to
 * SetValue, which clamps it and tells the listeners only of a real change.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UISlider::SetValue(float newValue) {
    float clamped = std::clamp(newValue, 0.0f, 1.0f);
    bool changed = clamped != value;
    value = clamped;
    ShowValue();
    if (!changed) return;
    // A listener may destroy this slider or add another listener, so the loop runs over a copy and
    // checks the handle before it touches `value` again.
    Handle<Component> self(this);
    auto copy = listeners;
    for (const auto& listener : copy) {
        if (!self) return;
        listener(value);
    }
}

void UISlider::ShowValue() {
    if (UIImage* image = fill.Get()) {
        image->fillMethod = vertical ? FillMethod::Vertical : FillMethod::Horizontal;
        image->fillOrigin = 0;
        image->fillAmount = value;
    }
    if (Node* knob = handle.Get()) {
        if (UIRect* rect = knob->GetComponent<UIRect>()) {
            int axis = vertical ? 1 : 0;
            rect->anchorMin[axis] = rect->anchorMax[axis] = value;
        }
    }
}

bool UISlider::Handles(PointerEventType type) const {
    return type == PointerEventType::Down || type == PointerEventType::DragBegin || type == PointerEventType::Drag ||
           type == PointerEventType::DragEnd;
}

void UISlider::OnPointer(PointerEventType type, const PointerEvent& event) {
    if (type == PointerEventType::DragEnd) return;
    std::optional<UILayout> layout = LayoutOf(GetNode());
    if (!layout) return;
    glm::vec2 local = layout->ToLocal(event.position);
    int axis = vertical ? 1 : 0;
    // On a track from -50 to 150, a finger at local 50 gives 0.5; past an end, SetValue clamps.
    SetValue(InverseLerp(layout->rect.min[axis], layout->rect.max[axis], local[axis]));
}

std::unique_ptr<Component> UISlider::Clone() const {
    auto copy = std::make_unique<UISlider>();
    // Listeners are not copied: a clone starts with none.
    copy->vertical = vertical;
    copy->fill = fill;
    copy->handle = handle;
    copy->value = value;
    return copy;
}

void UISlider::RemapReferences(const CloneMap& map) {
    fill = map.Remap(fill.Get());
    handle = map.Remap(handle.Get());
}

}  // namespace engine
