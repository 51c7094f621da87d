#pragma once
#include "engine/ui/ui_event_trigger.h"

namespace engine {
class Node;
}

/// Gives UI elements their pointer reactions: press, release, exit, click, drags.
class UIEventSystem {
public:
    /// The node's listeners, made when it has none.
    static UIEventSystem Get(engine::Node* node);
    /// Forgets every listener of the node, if it has any.
    static void ClearEvents(engine::Node* node);

    void AddEventListener(engine::PointerEventType type, engine::UIEventTrigger::Listener callback);

private:
    explicit UIEventSystem(engine::UIEventTrigger& entries) : trigger(&entries) {}

    engine::UIEventTrigger* trigger;
};
