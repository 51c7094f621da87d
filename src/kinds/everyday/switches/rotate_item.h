#pragma once
#include <vector>

#include "items/base_item.h"

/// A part that a tap turns to the next of its configured angles, back and forth along the list, such as a lamp on
/// a wall arm.
class RotateItem : public BaseItem {
public:
    static constexpr float TURNS_PER_SECOND = 4;  // a turn takes a quarter of a second

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PlayClickSound() override {}
    void PackData(ArchiveObject& obj) override;

    /// Turns at once to the angle at `val`, or to the first when there is none at `val`.
    void SetState(int val);
    int GetState() const { return state; }
    bool IsTurning() const { return isPlayAnim; }

private:
    std::vector<int> angles;  // degrees
    int state = 0;
    bool turnLeft = false;  // the next tap goes toward the lower indexes
    bool isPlayAnim = false;
    float timer = 0;                                   // 0 to 1 along a turn
    float originalVal = 0, targetVal = 0, curVal = 0;  // degrees
};
