#pragma once
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

class UIGraphic;

/// A button: darkens its graphic while a finger holds it and clicks when the finger lets go over it.
class UIButton : public Component, public UIPointerHandler {
public:
    static constexpr Color PRESSED_TINT{0.78f, 0.78f, 0.78f, 1.0f};

    /// The graphic that shows the press; the node's own graphic when none is set.
    Handle<UIGraphic> target;
    bool interactable = true;

    void AddClickListener(std::function<void()> listener) { clickListeners.push_back(std::move(listener)); }
    bool Held() const { return pressed; }

    bool Handles(PointerEventType type) const override;
    void OnPointer(PointerEventType type, const PointerEvent& event) override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowPressed(bool value);

    std::vector<std::function<void()>> clickListeners;
    bool pressed = false;
};

}  // namespace engine
