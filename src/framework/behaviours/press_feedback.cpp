/*
 * Turns pointer events into calls on a ButtonObject. The listeners keep a handle and look it up at
 * each event, so the press sound plays even when the handle is empty.
 */
#include "framework/behaviours/press_feedback.h"

#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"

void AddPressFeedback(engine::UIEventTrigger& trigger, engine::Handle<ButtonObject> feedback) {
    trigger.AddListener(engine::PointerEventType::Down, [feedback](const engine::PointerEvent&) {
        if (ButtonObject* button = feedback.Get()) button->ZoomIn();
        AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    });
    auto letGo = [feedback](const engine::PointerEvent&) {
        if (ButtonObject* button = feedback.Get()) button->ZoomOut();
    };
    // Exit and Up may both follow one press; the second ZoomOut changes nothing.
    trigger.AddListener(engine::PointerEventType::Exit, letGo);
    trigger.AddListener(engine::PointerEventType::Up, letGo);
}
