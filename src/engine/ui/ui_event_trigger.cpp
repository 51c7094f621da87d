#include "engine/ui/ui_event_trigger.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

UIEventTrigger& UIEventTrigger::Of(Node* node) {
    if (UIEventTrigger* trigger = node->GetComponent<UIEventTrigger>()) return *trigger;
    return *node->AddComponent<UIEventTrigger>();
}

void UIEventTrigger::AddListener(PointerEventType type, Listener listener) {
    entries.push_back({type, std::move(listener)});
}

bool UIEventTrigger::Handles(PointerEventType type) const {
    return std::any_of(entries.begin(), entries.end(), [type](const Entry& e) { return e.type == type; });
}

void UIEventTrigger::OnPointer(PointerEventType type, const PointerEvent& event) {
    // A listener may add or clear listeners, or destroy this node: walk a copy, stopping once this trigger is gone.
    Handle<Component> self(this);
    std::vector<Listener> matching;
    for (const Entry& e : entries)
        if (e.type == type) matching.push_back(e.listener);
    for (const Listener& listener : matching) {
        if (!self) return;
        listener(event);
    }
}

}  // namespace engine
