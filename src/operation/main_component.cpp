/*
 * Links the menu's pictures to the games by number and turns a tap on one into a change of the
 * display's content.
 */
#include "operation/main_component.h"

#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"

void MainComponent::OnCreate() {
    // Slots count from 0 and parts from 1, so picture "3" sits in slot 2 and opens game 3.
    for (int k = 1; k <= OperationDisplayerItem::GAME_COUNT; ++k)
        options[static_cast<size_t>(k - 1)].Reset(Part(std::to_string(k).c_str()));
}

void MainComponent::TouchDown(TouchEventData& touch) {
    if (!Linked()) return;
    engine::Collider* hit = CastAt(touch.curPos, LayerConst::DEFAULT);
    if (!hit) return;
    for (int k = 1; k <= OperationDisplayerItem::GAME_COUNT; ++k) {
        if (options[static_cast<size_t>(k - 1)] != hit->GetNode()) continue;
        // This takes down the copy the menu itself sits on, so nothing after it may rely on the
        // options.
        displayer->ChangeType(OperationDisplayerItem::GameType(k));
        AudioManager::Instance().PlaySound(AudioConst::BTN_1);
        return;
    }
}
