/*
 * Links the probe to a separate screen item. Enter and exit events update contact, and
 * CheckDisplayerState turns its target into a patient or null for the screen. The showing flag
 * keeps the result of the last check, so LateTick can tell a patient who vanished from a probe
 * that touched nobody.
 */
#include "kinds/hospital/tools/b_machine_item.h"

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
    // The check waits for Enter to return true, because each ShowDisplayer call may draw another
    // picture.
    if (PatientPart::Owner(trigger, ItemComponentTrigger::Type::Body) && contact.Enter(trigger)) CheckDisplayerState();
}

void BMachineItem::OnItemCompTriggerExit(const ColliderData& collData) {
    LinkRopeItem::OnItemCompTriggerExit(collData);
    if (contact.Exit(collData.trigger.Get())) CheckDisplayerState();
}

void BMachineItem::CheckDisplayerState() {
    BMachineDisplayerItem* screen = GetDisplayer();
    CharacterItem* patient = PatientPart::Character(contact.Target());
    showing = patient != nullptr;
    if (screen) screen->ShowDisplayer(patient);
}

void BMachineItem::TouchDown(TouchEventData& touch) {
    LinkRopeItem::TouchDown(touch);
    contact.Clear();
}

void BMachineItem::TouchUp(TouchEventData& touch) {
    LinkRopeItem::TouchUp(touch);
    // Cleared before the check, so that it finds no target and darkens the screen even while the
    // probe rests on a patient.
    contact.Clear();
    CheckDisplayerState();
}

void BMachineItem::LateTick() {
    LinkRopeItem::LateTick();
    // A patient removed mid-scan: the screen does not go on showing nobody.
    if (ItemComponentTrigger* shown = contact.Target(); showing && (!shown || !shown->owner)) {
        contact.Clear();
        CheckDisplayerState();
    }
}
