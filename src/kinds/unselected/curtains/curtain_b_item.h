#pragma once
#include "items/base_item.h"

/// A roller blind: the finger pulls it up and down between its two marks, and it stays where it was left.
class CurtainBItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override {}
    /// The blind follows the finger instead of being dragged, so a touch on it is never a tap either.
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Moves the blind to local height `y`, kept between its marks.
    void SetCurY(float y);
    float CurY() const { return curY; }

private:
    float minY = 0, maxY = 0;  // the local y of the item's children "MinY" and "MaxY"
    float curY = 0;
    float lastTouchY = 0;  // world y of the finger
};
