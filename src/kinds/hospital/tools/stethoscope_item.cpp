/*
 * Keeps the listening sound in step with the patient whose chest the stethoscope touches. Entering
 * a chest trigger sets the target and the listening flag together. Leaving that chest, letting go
 * and the check in each late tick all end in ResetTargetItem, which stops the sound once.
 */
#include "kinds/hospital/tools/stethoscope_item.h"

#include "characters/patient_part.h"
#include "data/item_archive_data.h"
#include "framework/consts/game_const.h"
#include "items/item_component_trigger.h"

namespace {

/// The patient whose chest `trigger` is, or null.
BaseItem* Chest(const ItemComponentTrigger* trigger) {
    return PatientPart::Owner(trigger, ItemComponentTrigger::Type::Body);
}

}  // namespace

void StethoscopeItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void StethoscopeItem::LateTick() {
    HadRopeItem::LateTick();
    UpdatePutBackAnim();
    // A patient removed or put in the drawer mid-listen: the sound stops with them.
    BaseItem* patient = targetItem.Get();
    if (listening && (!patient || patient->Archive().layer == GameConst::LAYER_STORAGE_BOX)) ResetTargetItem();
}

void StethoscopeItem::TouchDown(TouchEventData& touch) {
    HadRopeItem::TouchDown(touch);
    needBack = true;
}

void StethoscopeItem::TouchUp(TouchEventData& touch) {
    HadRopeItem::TouchUp(touch);
    PutBackPlaceItem();
    ResetTargetItem();
}

void StethoscopeItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerEnter(collData);
    BaseItem* owner = Chest(collData.trigger.Get());
    if (!owner) return;
    // Ends earlier listening first, so going straight from one chest to another stops the first
    // sound before the second starts.
    ResetTargetItem();
    targetItem.Reset(owner);
    listening = true;
    // The qualified call is needed because this class overrides PlayDragSound with an empty body.
    BaseItem::PlayDragSound();
}

void StethoscopeItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    // With B entered while still over A, the later exit from A leaves B as the target.
    if (targetItem && Chest(collData.trigger.Get()) == targetItem.Get()) ResetTargetItem();
}

void StethoscopeItem::ResetTargetItem() {
    targetItem.Reset();
    // Tests the flag and not the handle, which may already be empty when the patient is gone.
    if (!listening) return;
    listening = false;
    StopDragSound();
}

void StethoscopeItem::PutBackPlaceItemImmediately() {
    BaseItem* home = Home();
    if (!home) return;
    needBack = false;
    if (BaseItem* parent = ParentItem(); parent && parent != home) parent->ReleaseAttachItem(this);
    if (ParentItem() != home) home->AttachItem(this, DepthType::Front, AttachType::PlacePoint, true);
    SetLocalPosition(0, 0);
}
