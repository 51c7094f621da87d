#pragma once
#include "items/base_item.h"
#include "items/parts/digit_readout.h"
#include "kinds/everyday/clocks/wall_time_refresh.h"

/// A digital wall clock showing the device's local time as hours (0 to 23) and minutes, each in two digits drawn from
/// the model's own digit pictures. It keeps nothing of its own in the record.
class ClockBItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    /// The clock hangs still: none of the base's drag or fall steps run.
    void LateTick() override;

    void UpdateTime(int hourVal, int minuteVal);

private:
    void ReadTime();

    DigitReadout hours, minutes;
    WallTimeRefresh refresh;
};
