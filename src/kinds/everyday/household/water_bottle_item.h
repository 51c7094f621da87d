#pragma once
#include "items/base_item.h"

/// A water bottle that shows its splash ("DragEfc") from finger-down to finger-up, whether it is dragged or only
/// tapped.
class WaterBottleItem : public BaseItem {
public:
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

private:
    void ShowSplash(bool val);
};
