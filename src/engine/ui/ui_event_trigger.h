#pragma once
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

class Node;

/// Listeners for pointer events on one node. It takes only the event types that have a listener, so a drag on an
/// element that listens to presses alone still reaches the scroll view around it.
class UIEventTrigger : public Component, public UIPointerHandler {
public:
    using Listener = std::function<void(const PointerEvent&)>;

    /// The node's trigger, added when it has none.
    static UIEventTrigger& Of(Node* node);

    void AddListener(PointerEventType type, Listener listener);
    void Clear() { entries.clear(); }

    bool Handles(PointerEventType type) const override;
    void OnPointer(PointerEventType type, const PointerEvent& event) override;

private:
    struct Entry {
        PointerEventType type;
        Listener listener;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
