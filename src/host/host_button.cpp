/*
 * Turns a plain node into a button by adding a zoom component and hanging the press feedback and
 * the click on its event trigger.
 */
#include "host/host_button.h"

#include "engine/node.h"
#include "engine/ui/ui_event_trigger.h"
#include "framework/behaviours/button_object.h"
#include "framework/behaviours/press_feedback.h"

namespace {
constexpr float PRESSED_SCALE = 1.15f;
constexpr float RESTING_SCALE = 1.0f;
}  // namespace

void WireHostButton(engine::Node* button, std::function<void()> onClick) {
    if (!button) return;
    auto* zoom = button->AddComponent<ButtonObject>();
    zoom->InitParams(PRESSED_SCALE, PRESSED_SCALE, RESTING_SCALE, RESTING_SCALE);
    engine::Handle<ButtonObject> feedback(zoom);
    auto& trigger = engine::UIEventTrigger::Of(button);
    AddPressFeedback(trigger, feedback);
    // `onClick` must hold a function: it is called without a test, and an empty one throws
    // std::bad_function_call.
    trigger.AddListener(engine::PointerEventType::Click,
                        [onClick = std::move(onClick)](const engine::PointerEvent&) { onClick(); });
}
