/*
 * Makes the end of a drip line cure a patient and drain the bag on its stand. Attaching to a
 * character finds the stand through the clip, cures and remembers the stand; LateTick then asks it
 * for liquid until the line is released.
 */
#include "kinds/hospital/tools/infusion_bracelet_item.h"

#include "characters/character_item.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "kinds/hospital/tools/infusion_support_item.h"

void InfusionBraceletItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
    homeLookedUp = true;
}

void InfusionBraceletItem::LateTick() {
    HadRopeItem::LateTick();
    UpdatePutBackAnim();
    // support outlasts a release, so attachToCharacter is what stops the drain when the line comes
    // off.
    if (InfusionSupportItem* stand = support.Get(); stand && attachToCharacter)
        stand->MinusBagFill(DRAIN_PER_SECOND * engine::Time::Delta());
}

void InfusionBraceletItem::CheckColls() {
    if (canAttach) HadRopeItem::CheckColls();
}

void InfusionBraceletItem::TouchUp(TouchEventData& touch) {
    HadRopeItem::TouchUp(touch);
    StayOnCharacterElseGoHome();
}

void InfusionBraceletItem::OnAttachItemComplete(bool updatePosition) {
    HadRopeItem::OnAttachItemComplete(updatePosition);
    auto* patient = dynamic_cast<CharacterItem*>(ParentItem());
    if (!patient) return;
    attachToCharacter = true;
    // At a restore the home is not looked up yet: the line stays on, but neither cures nor drains until it is put on
    // again.
    BaseItem* clip = homeLookedUp ? Home() : nullptr;
    // The stand is the parent of the clip, so a clip that hangs on anything else gives neither
    // cure nor sound.
    auto* stand = clip ? dynamic_cast<InfusionSupportItem*>(clip->ParentItem()) : nullptr;
    if (!stand) return;
    patient->Cure();
    support.Reset(stand);
    AudioManager::Instance().PlaySound(AudioConst::EMBED);
}

void InfusionBraceletItem::OnReleaseAttachItem(BaseItem* oldParent) {
    HadRopeItem::OnReleaseAttachItem(oldParent);
    attachToCharacter = false;
}

void InfusionBraceletItem::SetCanAttach(bool val) {
    canAttach = val;
    // Sending the line home releases it from the patient, and that release clears
    // attachToCharacter.
    if (!val && attachToCharacter) PutBackPlaceItem();
}
