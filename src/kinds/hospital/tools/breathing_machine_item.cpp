/*
 * Ties one cable tool to its breathing sound: a drop that leaves it on a character starts the
 * audio, judged after the base touch-up has run, and its release from a parent ends it.
 */
#include "kinds/hospital/tools/breathing_machine_item.h"

#include "framework/consts/audio_const.h"

void BreathingMachineItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void BreathingMachineItem::LateTick() {
    HadRopeItem::LateTick();
    UpdatePutBackAnim();
}

void BreathingMachineItem::TouchUp(TouchEventData& touch) {
    HadRopeItem::TouchUp(touch);
    if (StayOnCharacterElseGoHome()) PlayAudio(AudioConst::BREATHING_MACHINE, false);
}

void BreathingMachineItem::OnReleaseAttachItem(BaseItem* oldParent) {
    HadRopeItem::OnReleaseAttachItem(oldParent);
    RemoveAudioPlayer();  // taken off, it stops breathing at once
}
