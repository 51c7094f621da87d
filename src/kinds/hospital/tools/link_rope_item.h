#pragma once
#include "kinds/hospital/tools/had_rope_item.h"

/// The simplest tool on a cable, such as a finger clip on its monitor: let go on a patient it stays there, let go
/// anywhere else it flies home.
class LinkRopeItem : public HadRopeItem {
public:
    void ResetState() override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
};
