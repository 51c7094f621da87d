#include "kinds/hospital/tools/b_machine_item.h"

#include "characters/character_item.h"
#include "characters/patient_part.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/b_machine_displayer_item.h"

BMachineDisplayerItem* BMachineItem::GetDisplayer() {
    displayer.ByScriptType(ItemScriptTypeConst::B_MACHINE_DISPLAYER);
    return displayer.As<BMachineDisplayerItem>();
}

void BMachineItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    LinkRopeItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (!PatientPart::Owner(trigger, ItemComponentTrigger::Type::Body) || triggers.Contains(trigger)) return;
    triggers.Prune();
    triggers.Add(trigger);
    target.Reset(trigger);
    CheckDisplayerState();
}

void BMachineItem::OnItemCompTriggerExit(const ColliderData& collData) {
    LinkRopeItem::OnItemCompTriggerExit(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    triggers.Remove(trigger);
    triggers.Prune();
    if (trigger != target.Get()) return;
    std::vector<ItemComponentTrigger*> left = triggers.Snapshot();
    target.Reset(left.empty() ? nullptr : left.back());
    CheckDisplayerState();
}

void BMachineItem::CheckDisplayerState() {
    BMachineDisplayerItem* screen = GetDisplayer();
    ItemComponentTrigger* shown = target.Get();
    auto* patient = shown ? dynamic_cast<CharacterItem*>(shown->owner.Get()) : nullptr;
    showing = patient != nullptr;
    if (screen) screen->ShowDisplayer(patient);
}

void BMachineItem::TouchDown(TouchEventData& touch) {
    LinkRopeItem::TouchDown(touch);
    triggers.clear();
    target.Reset();
}

void BMachineItem::TouchUp(TouchEventData& touch) {
    LinkRopeItem::TouchUp(touch);
    triggers.clear();
    target.Reset();
    CheckDisplayerState();
}

void BMachineItem::LateTick() {
    LinkRopeItem::LateTick();
    // A patient removed mid-scan: the screen does not go on showing nobody.
    if (showing && (!target || !target->owner)) {
        target.Reset();
        CheckDisplayerState();
    }
}
