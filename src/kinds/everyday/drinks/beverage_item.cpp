/*
 * Drinks itself empty while it touches a character's mouth. A trigger enter starts the drinking,
 * LateTick lowers the level, and RecoverNormal ends it, whether the drink runs out, leaves the
 * mouth, is let go or is removed. The state shared by these steps is isDrinking and the mouth in
 * targetItem.
 */
#include "kinds/everyday/drinks/beverage_item.h"

#include <algorithm>

#include "characters/character_item.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/item_component_trigger.h"

void BeverageItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* fill = model ? model->Find("WaterFill") : nullptr) {
        fill->SetLocalZ(FILL_Z);
        waterSprite.Find(model.Get());
    }
    // The record holds the level less one: a stored 0 gives a full drink, and a stored -0.75 gives
    // a quarter.
    SetFillAmount(Archive().floatParam1 + ARCHIVE_OFFSET);
}

void BeverageItem::SetFillAmount(float val) {
    fillAmount = std::clamp(val, 0.0f, 1.0f);
    waterSprite.SetFill(fillAmount);
}

void BeverageItem::MinusFill(float val) {
    if (fillAmount > 0) SetFillAmount(std::max(0.0f, fillAmount - val));
}

void BeverageItem::SetMouthOpen(ItemComponentTrigger* mouth, bool open) {
    auto* drinker = mouth ? dynamic_cast<CharacterItem*>(mouth->owner.Get()) : nullptr;
    if (drinker) drinker->SetMouthState(open ? CharacterItem::MouthState::Open : CharacterItem::MouthState::Normal);
}

void BeverageItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (fillAmount <= 0 || !trigger || trigger->type != ItemComponentTrigger::Type::Mouth ||
        !dynamic_cast<CharacterItem*>(trigger->owner.Get()))
        return;
    isDrinking = true;
    // Carried straight from one mouth to another, the first must be closed here, since targetItem
    // is about to forget it.
    if (targetItem && targetItem != trigger) SetMouthOpen(targetItem.Get(), false);
    targetItem.Reset(trigger);
    SetMouthOpen(trigger, true);
    RotateToAngle(DRINK_ANGLE);
    PlayAudio(AudioConst::DRINKING, true);
}

void BeverageItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // Leaving some other trigger does not interrupt the drinking; only the mouth held in
    // targetItem counts.
    if (collData.trigger && collData.trigger == targetItem) RecoverNormal();
}

void BeverageItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    RecoverNormal();
}

void BeverageItem::LateTick() {
    BaseItem::LateTick();
    if (!isDrinking) return;
    // Scaled by frame time, so a full drink lasts two seconds at any frame rate.
    MinusFill(DRINK_SPEED * engine::Time::Delta());
    if (fillAmount <= 0) RecoverNormal();
}

// May be called at any time: with no mouth held and no drinking under way it returns before it
// touches the angle or the sound.
void BeverageItem::RecoverNormal() {
    bool was = isDrinking;
    isDrinking = false;
    if (!targetItem && !was) return;
    // A drinker that went away still gives the drink back upright and silent.
    SetMouthOpen(targetItem.Get(), false);
    RotateToAngle(0);
    targetItem.Reset();
    RemoveAudioPlayer();
}

void BeverageItem::OnRemove() {
    // Runs before the base removal, while the drink still holds its mouth and its sound.
    RecoverNormal();
    BaseItem::OnRemove();
}

void BeverageItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // The reverse of the sum in Init: a level of 0.25 is stored as -0.75.
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - ARCHIVE_OFFSET);
}
