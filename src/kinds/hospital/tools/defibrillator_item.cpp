/*
 * Runs a shock from the moment the paddles meet a chest until they leave it. A chest trigger
 * starts the shake, sound, sparks and screen; StopTargetItemShake ends them, whether the finger
 * lifts, the patient goes or the paddles are removed. targetItem tells who shakes and shocking
 * tells whether the rest runs.
 */
#include "kinds/hospital/tools/defibrillator_item.h"

#include "characters/character_item.h"
#include "characters/patient_part.h"
#include "data/item_archive_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/defibrillator_displayer_item.h"

namespace {

/// The patient, out of the drawer, whose chest `trigger` is; or null.
CharacterItem* Chest(const ItemComponentTrigger* trigger) {
    CharacterItem* patient = PatientPart::Character(trigger, ItemComponentTrigger::Type::Body);
    return patient && patient->Archive().layer != GameConst::LAYER_STORAGE_BOX ? patient : nullptr;
}

}  // namespace

void DefibrillatorItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
    displayer.ByScriptType(ItemScriptTypeConst::DEFIBRILLATOR_DISPLAYER);
}

void DefibrillatorItem::LateTick() {
    HadRopeItem::LateTick();
    UpdatePutBackAnim();
    // A patient removed or put in the drawer mid-shock: nothing goes on sounding for nobody.
    CharacterItem* patient = targetItem.Get();
    if (shocking && (!patient || patient->Archive().layer == GameConst::LAYER_STORAGE_BOX)) StopTargetItemShake(true);
}

void DefibrillatorItem::TouchDown(TouchEventData& touch) {
    HadRopeItem::TouchDown(touch);
    // Raised while the finger still holds the paddles: UpdatePutBackAnim does nothing during a
    // drag, so the flight waits for the release.
    needBack = true;
    AudioManager::Instance().PlaySound(AudioConst::DEFIBRILLATOR_TAKE);
}

void DefibrillatorItem::TouchUp(TouchEventData& touch) {
    HadRopeItem::TouchUp(touch);
    PutBackPlaceItem();
    StopTargetItemShake(true);
}

void DefibrillatorItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerEnter(collData);
    CharacterItem* patient = Chest(collData.trigger.Get());
    if (!patient) return;
    // Going straight from one chest to another stills the first patient but leaves shocking set
    // and the paddles on the screen's list, so its readings run on unbroken.
    StopTargetItemShake(false);
    targetItem.Reset(patient);
    patient->PlayShakeAnim();
    shocking = true;
    // Named through BaseItem because this class overrides both calls with empty bodies;
    // unqualified they would do nothing.
    BaseItem::PlayDragSound();
    BaseItem::PlayDragEffect(SPARKS_Z);
    if (auto* screen = displayer.As<DefibrillatorDisplayerItem>()) screen->AddTarget(this);
}

void DefibrillatorItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    // Leaving a chest that is no longer the target changes nothing, and the first test keeps an
    // empty target from matching a null Chest.
    if (targetItem && Chest(collData.trigger.Get()) == targetItem.Get()) StopTargetItemShake(true);
}

void DefibrillatorItem::StopTargetItemShake(bool stopDisplayer) {
    if (CharacterItem* patient = targetItem.Get()) patient->StopShakeAnim();
    targetItem.Reset();
    // shocking, not targetItem, decides here, since the patient may already be gone; it also makes
    // a repeated stop do nothing more.
    if (!stopDisplayer || !shocking) return;
    shocking = false;
    StopDragSound();
    StopDragEffect();
    if (auto* screen = displayer.As<DefibrillatorDisplayerItem>()) screen->RemoveTarget(this);
}

void DefibrillatorItem::OnRemove() {
    StopTargetItemShake(true);
    HadRopeItem::OnRemove();
}
