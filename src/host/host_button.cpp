#include "host/host_button.h"

#include "engine/node.h"
#include "engine/ui/ui_event_trigger.h"
#include "framework/audio/audio_manager.h"
#include "framework/behaviours/button_object.h"
#include "framework/consts/audio_const.h"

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
    trigger.AddListener(engine::PointerEventType::Down, [feedback](const engine::PointerEvent&) {
        if (ButtonObject* b = feedback.Get()) b->ZoomIn();
        AudioManager::Instance().PlaySound(AudioConst::BTN_1, 0);
    });
    auto release = [feedback](const engine::PointerEvent&) {
        if (ButtonObject* b = feedback.Get()) b->ZoomOut();
    };
    trigger.AddListener(engine::PointerEventType::Up, release);
    trigger.AddListener(engine::PointerEventType::Exit, release);
    trigger.AddListener(engine::PointerEventType::Click,
                        [onClick = std::move(onClick)](const engine::PointerEvent&) { onClick(); });
}
