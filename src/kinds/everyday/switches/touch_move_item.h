#pragma once
#include "items/base_item.h"

/// A part that the finger slides up and down between two heights, such as the tray of an over-bed table. A touch on
/// it is never a tap.
class TouchMoveItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Places the part at `val` (local units), held within its limits.
    void SetModelY(float val);
    float ModelY() const { return modelY; }

private:
    float minModelY = 0, maxModelY = 0;  // local units, from the record's free parameters
    float modelY = 0;
    float lastTouchY = 0;  // world units
};
