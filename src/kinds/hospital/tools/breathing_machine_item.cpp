#include "kinds/hospital/tools/breathing_machine_item.h"

#include "framework/audio/audio_manager.h"

namespace {
constexpr const char* BREATHING_SOUND = "sound_breathing_machine";
}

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
    BaseItem* parent = ParentItem();
    if (parent && parent->IsCharacter()) {
        PlayAudio(BREATHING_SOUND, false);
        needBack = false;
    } else {
        PutBackPlaceItem();
    }
}

void BreathingMachineItem::OnReleaseAttachItem(BaseItem* oldParent) {
    HadRopeItem::OnReleaseAttachItem(oldParent);
    RemoveAudioPlayer();  // taken off, it stops breathing at once
}
