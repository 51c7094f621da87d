/*
 * Passes one power state on to the lamps in the registry and shows it by swapping the "Open" and
 * "Close" nodes of the model. Taps and the saved record both end in SetState; the sounds belong to
 * the tap, so loading is silent.
 */
#include "kinds/everyday/lamps/eletric_brake_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_registry.h"
#include "kinds/everyday/lamps/lamp_item.h"

void EletricBrakeItem::ResetState() {
    BaseItem::ResetState();
    SetState(Archive().state == static_cast<int>(State::Close) ? State::Close : State::Open);
}

void EletricBrakeItem::SetState(State val) {
    // The brake starts as Open, and lamps start with power, so a record with the power on needs no
    // call to them. A saved Close does go through and reaches the lamps registered by then.
    if (val == state) return;
    state = val;
    bool powered = state == State::Open;
    if (ItemRegistry* registry = ItemRegistry::Current()) {
        for (BaseItem* item : registry->GetItemsByScriptType(ItemScriptTypeConst::LAMP))
            if (auto* lamp = dynamic_cast<LampItem*>(item)) lamp->HadEletric(powered);
    }
    if (engine::Node* open = model->Find("Open")) open->SetActive(powered);
    if (engine::Node* close = model->Find("Close")) close->SetActive(!powered);
}

void EletricBrakeItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (state == State::Close) {
        SetState(State::Open);
        AudioManager::Instance().PlaySound(AudioConst::ELETRIC_BRAKE_2);
    } else {
        SetState(State::Close);
        AudioManager::Instance().PlaySound(AudioConst::ELETRIC_BRAKE_1);
    }
}

void EletricBrakeItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
