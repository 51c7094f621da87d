#pragma once
#include "engine/object.h"
#include "kinds/hospital/tools/had_rope_item.h"

class InfusionSupportItem;

/// The drip line's end on its clip at the stand: put on a patient it stays, cures and drains the hanging bag; let go
/// anywhere else it flies back to its clip.
class InfusionBraceletItem : public HadRopeItem {
public:
    static constexpr float DRAIN_PER_SECOND = 0.1f;  // asked of the stand, which takes half of it from the bag

    void ResetState() override;
    void LateTick() override;
    void CheckColls() override;
    void TouchUp(TouchEventData& touch) override;
    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;

    /// Whether a drop is resolved at all: not while the stand is put away in the drawer.
    void SetCanAttach(bool val);
    bool CanAttach() const { return canAttach; }
    bool AttachedToCharacter() const { return attachToCharacter; }

private:
    bool canAttach = true;
    bool attachToCharacter = false;
    bool homeLookedUp = false;  // a scene build restores the line on its patient before the reset looks the home up
    engine::Handle<InfusionSupportItem> support;  // the stand whose bag it drains, from the last time it was put on
};
