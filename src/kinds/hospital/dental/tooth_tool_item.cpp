#include "kinds/hospital/dental/tooth_tool_item.h"

#include "characters/character_item.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/dental/tooth_machine_displayer_item.h"

ToothToolItem::ToothToolItem() {
    displayer.ByScriptType(ItemScriptTypeConst::TOOTH_MACHINE_DISPLAYER);
}

void ToothToolItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void ToothToolItem::LateTick() {
    HadRopeItem::LateTick();
    UpdatePutBackAnim();
    // A patient picked up (on her way to the drawer, say) or gone no longer reports leaving the tool: the treatment
    // ends here, so that no mouth stays open and no sound goes on for her.
    CharacterItem* patient = targetItem.Get();
    if (hadTarget && (!patient || patient->IsDrag() || patient->IsDestroying())) ResetTarget(true);
}

void ToothToolItem::TouchDown(TouchEventData& touch) {
    HadRopeItem::TouchDown(touch);
    needBack = true;
}

void ToothToolItem::TouchUp(TouchEventData& touch) {
    HadRopeItem::TouchUp(touch);
    PutBackPlaceItem();
    ResetTarget(true);
}

void ToothToolItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Mouth) return;
    auto* patient = dynamic_cast<CharacterItem*>(trigger->owner.Get());
    if (!patient) return;
    ResetTarget(false);
    targetItem.Reset(patient);
    hadTarget = true;
    patient->SetMouthState(CharacterItem::MouthState::Open);
    if (auto* screen = displayer.As<ToothMachineDisplayerItem>()) screen->AddToothTool(this);
}

void ToothToolItem::OnItemCompTriggerExit(const ColliderData& collData) {
    HadRopeItem::OnItemCompTriggerExit(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (targetItem && trigger && trigger->type == ItemComponentTrigger::Type::Mouth &&
        trigger->owner.Get() == targetItem.Get())
        ResetTarget(true);
}

void ToothToolItem::ResetTarget(bool stopDisplayer) {
    if (CharacterItem* patient = targetItem.Get()) patient->SetMouthState(CharacterItem::MouthState::Normal);
    targetItem.Reset();
    hadTarget = false;
    if (!stopDisplayer) return;
    if (auto* screen = displayer.As<ToothMachineDisplayerItem>()) screen->RemoveToothTool(this);
}

void ToothToolItem::OnRemove() {
    // A tool taken out of the room mid-treatment leaves no open mouth and no game running for it.
    ResetTarget(true);
    HadRopeItem::OnRemove();
}
