#include "kinds/hospital/tools/stethoscope_item.h"

#include "data/item_archive_data.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"

namespace {

/// The patient whose chest `trigger` is, or null.
BaseItem* ChestOwner(const ItemComponentTrigger* trigger) {
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Body) return nullptr;
    BaseItem* owner = trigger->owner.Get();
    return owner && owner->ScriptType() == ItemScriptTypeConst::CHARACTER ? owner : nullptr;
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
    BaseItem* owner = ChestOwner(collData.trigger.Get());
    if (!owner) return;
    ResetTargetItem();
    targetItem.Reset(owner);
    listening = true;
    BaseItem::PlayDragSound();
}

void StethoscopeItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    if (targetItem && ChestOwner(collData.trigger.Get()) == targetItem.Get()) ResetTargetItem();
}

void StethoscopeItem::ResetTargetItem() {
    targetItem.Reset();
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
