#pragma once
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

/// A card terminal: a tap asks for a new amount, and a card swiped over it counts the amount down to nothing.
class POSItem : public BaseItem {
public:
    static constexpr int MIN_NUM = 1;
    static constexpr int MAX_NUM = 1000;  // amounts stay below it

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;

    /// Starts the count-down from the amount shown, unless one runs.
    void SwipingCard();
    /// Shows the amount, kept within what three digits show.
    void SetNumber(int val);
    int Number() const { return num; }
    bool IsCounting() const { return isPlayAnim; }

private:
    enum class Stage { Pause = 0, CountDown = 1 };

    DigitReadout numTrans;
    int num = 0;
    bool isPlayAnim = false;
    Stage animStage = Stage::Pause;
    float animTimer = 0;  // 0..1 through the stage
    int originalNum = 0;  // the amount the count-down started from
};
