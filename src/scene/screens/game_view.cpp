/*
 * Wires the screen's copy once it is made: it keeps a handle to the cover and gives the back
 * button its zoom and its way to the town map. The cover is looked up first, so a missing button
 * does not stop SetMaskActive from working.
 */
#include "scene/screens/game_view.h"

#include "engine/node.h"
#include "engine/ui/ui_event_trigger.h"
#include "framework/behaviours/button_object.h"
#include "framework/behaviours/press_feedback.h"
#include "scene/screens/screen_changer.h"

GameView::GameView(ScreenChanger& controller) : BaseView(PATH, NAME), clr(controller) {}

void GameView::OnLoaded() {
    mask.Reset(GetChild("Mask"));
    engine::Node* back = GetChild("BtnBack");
    if (!back) return;
    auto* zoom = back->AddComponent<ButtonObject>();
    zoom->InitParams(MAX_SCALE, MAX_SCALE, MIN_SCALE, MIN_SCALE);
    engine::Handle<ButtonObject> button(zoom);
    auto& trigger = engine::UIEventTrigger::Of(back);
    AddPressFeedback(trigger, button);
    trigger.AddListener(engine::PointerEventType::Click,
                        [this](const engine::PointerEvent&) { clr.ChangeScene(SceneType::MAP_VIEW); });
}

void GameView::SetMaskActive(bool active) {
    if (engine::Node* n = mask.Get()) n->SetActive(active);
}

bool GameView::MaskActive() const {
    // An empty handle counts as no cover.
    const engine::Node* n = mask.Get();
    return n && n->ActiveSelf();
}
