/*
 * Wraps a node's trigger as a bare pointer, so copies add listeners to the same trigger and are
 * valid only while it lives.
 */
#include "framework/ui/ui_event_system.h"

#include "engine/node.h"

UIEventSystem UIEventSystem::Get(engine::Node* node) {
    return UIEventSystem(engine::UIEventTrigger::Of(node));
}

void UIEventSystem::ClearEvents(engine::Node* node) {
    if (auto* trigger = node ? node->GetComponent<engine::UIEventTrigger>() : nullptr) trigger->Clear();
}

void UIEventSystem::AddEventListener(engine::PointerEventType type, engine::UIEventTrigger::Listener callback) {
    trigger->AddListener(type, std::move(callback));
}
