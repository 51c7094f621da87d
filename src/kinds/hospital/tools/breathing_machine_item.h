#pragma once
#include "kinds/hospital/tools/had_rope_item.h"

/// The breathing helper's mask on its hose: put on a patient it stays there and breathes; let go anywhere else it
/// flies back to the helper.
class BreathingMachineItem : public HadRopeItem {
public:
    void ResetState() override;
    void LateTick() override;
    void TouchUp(TouchEventData& touch) override;
    void OnReleaseAttachItem(BaseItem* oldParent) override;
};
