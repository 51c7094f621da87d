#pragma once
#include "items/base_item.h"

/// A lucky box: most taps only sparkle, and now and then one gives a prize. The first two taps after it is built
/// never do.
class GemBoxItem : public BaseItem {
public:
    static constexpr int PRIZE_CHANCE = 20;  // in 100, for a tap that may give a prize
    static constexpr int TAPS_BEFORE_PRIZE = 2;

    void QuicklyTouch(TouchEventData& touch) override;

private:
    void GivePrize();

    int clickNum = 0;  // taps since the last prize
};
