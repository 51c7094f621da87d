#pragma once
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

class Node;
class UIImage;

/// A value from 0 to 1 set by a finger along the node's rectangle, from the left (or the bottom when vertical).
class UISlider : public Component, public UIPointerHandler {
public:
    bool vertical = false;
    /// Filled up to the value; its fill method is set to follow the slider's direction.
    Handle<UIImage> fill;
    /// A child whose UIRect anchors are moved to the value along the track.
    Handle<Node> handle;

    float Value() const { return value; }
    /// Clamps to 0..1, moves the fill and the handle and tells the listeners when the value changed.
    void SetValue(float newValue);
    void AddValueChangedListener(std::function<void(float)> listener) { listeners.push_back(std::move(listener)); }

    bool Handles(PointerEventType type) const override;
    void OnPointer(PointerEventType type, const PointerEvent& event) override;
    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

private:
    void ShowValue();

    float value = 0.0f;
    std::vector<std::function<void(float)>> listeners;
};

}  // namespace engine
