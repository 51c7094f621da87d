#pragma once
#include "engine/object.h"
#include "items/parts/partner_item.h"
#include "kinds/hospital/tools/had_rope_item.h"

class CharacterItem;

/// The heart-starter's paddles on their cable from the cart: held against a patient's chest they make the patient
/// jitter, loop their shock sound and sparks (their configured drag sound and effect) and wake the cart's screen; let
/// go they fly home and all of it stops.
class DefibrillatorItem : public HadRopeItem {
public:
    static constexpr float SPARKS_Z = 0.0004f;  // local z of the sparks under "DragEfc"

    void ResetState() override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    /// Taking them up is silent and sparkless: they sound and spark only on a chest.
    void PlayDragSound() override {}
    void PlayDragEffect(float) override {}
    void OnRemove() override;

    /// The patient stops jittering; with `stopDisplayer` the sound and sparks stop too and the screen lets them go.
    void StopTargetItemShake(bool stopDisplayer);
    CharacterItem* TargetItem() const { return targetItem.Get(); }

private:
    engine::Handle<CharacterItem> targetItem;
    bool shocking = false;  // the sound, sparks and screen run; they outlive a patient taken away mid-shock
    PartnerItem displayer;
};
