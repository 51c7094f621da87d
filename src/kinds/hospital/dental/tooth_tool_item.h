#pragma once
#include "engine/object.h"
#include "items/parts/partner_item.h"
#include "kinds/hospital/tools/had_rope_item.h"

class CharacterItem;

/// A dentist's tool on its cable. Held at a patient's mouth it opens the mouth and plays its game on the dentist's
/// screen (which game, its record's item type tells); let go, it closes the mouth and flies home to its clip.
class ToothToolItem : public HadRopeItem {
public:
    ToothToolItem();

    void ResetState() override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    /// Silent while dragged: the screen plays the tool's sound instead.
    void PlayDragSound() override {}
    void OnRemove() override;

    CharacterItem* Target() const { return targetItem.Get(); }

private:
    /// Closes the mouth of the patient and forgets her; with `stopDisplayer` the screen lets go of the tool too.
    void ResetTarget(bool stopDisplayer);

    PartnerItem displayer;
    engine::Handle<CharacterItem> targetItem;
    bool hadTarget = false;  // a patient was being treated, whether or not she is still there
};
