/*
 * Combines two independent switches, the lamp's own state and the power from the brake, and lights
 * the glow when both are on. Each change that matters goes through ShowLight, which sets the node
 * and fires the event with the lamp's index. Without a glow node the lamp still keeps its state
 * but fires nothing.
 */
#include "kinds/everyday/lamps/lamp_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/parts/script_params.h"

void LampItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* front = model->Find("LightFront")) {
        front->SetLocalZ(-LIGHT_DEPTH);
        lightTrans = front;
    } else if (engine::Node* back = model->Find("LightBack")) {
        back->SetLocalZ(LIGHT_DEPTH);
        lightTrans = back;
    }
    const std::string& params = itemData()->scriptParams;
    if (auto value = ScriptParams::Number(params)) {
        lightValue = *value;
    } else if (!params.empty()) {
        engine::Log::Warning("lamp {} gives no light: \"{}\" is not a number", Id(), params);
    }
    // Must come after the glow node and light value are set, since an open lamp sends that value
    // at once.
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

// An equal state is not skipped, so Init also hides the glow of a lamp saved as Close. Without
// power the state is just remembered: a lamp tapped on in the dark lights when HadEletric(true)
// arrives.
void LampItem::SetState(State val) {
    state = val;
    if (!lightTrans || !hadEletric) return;
    ShowLight(state == State::Open);
}

void LampItem::HadEletric(bool val) {
    if (hadEletric == val) return;
    hadEletric = val;
    if (state != State::Open || !lightTrans) return;
    ShowLight(hadEletric);
}

void LampItem::ShowLight(bool on) {
    lightTrans->SetActive(on);
    if (on) {
        GlobalEventSystem::Fire(
            BaseEvent(GameEvent::OPEN_CLOSE_LAMP, {EventValue(Index()), EventValue(true), EventValue(lightValue)}));
    } else {
        GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, {EventValue(Index()), EventValue(false)}));
    }
}

void LampItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Open ? State::Close : State::Open);
    AudioManager::Instance().PlaySound(AudioConst::LAMP_OPEN_CLOSE);
}

void LampItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
