#pragma once
#include "engine/object.h"
#include "kinds/hospital/tools/had_rope_item.h"

class CharacterItem;

/// The stethoscope on its cable from its case: held against a patient's chest it plays its listening sound (its
/// configured drag sound) for as long as it touches; let go it flies back into the case.
class StethoscopeItem : public HadRopeItem {
public:
    void ResetState() override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    /// Picking it up makes no sound: it sounds only on a chest.
    void PlayDragSound() override {}
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;

    /// Stops listening: forgets the patient and stops the sound.
    void ResetTargetItem();
    /// Puts it back in its case at once, without a flight.
    void PutBackPlaceItemImmediately();
    BaseItem* TargetItem() const { return targetItem.Get(); }

private:
    engine::Handle<BaseItem> targetItem;  // the patient whose chest it touches
    bool listening = false;               // its sound plays; it outlives a patient taken away mid-listen
};
