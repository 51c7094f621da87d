#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "kinds/everyday/clocks/wall_time_refresh.h"

/// A wall clock with an hour and a minute hand showing the device's local time. It takes no part in drags or drops
/// beyond being tapped, and keeps nothing of its own in the record.
class ClockAItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    /// The clock hangs still: none of the base's drag or fall steps run.
    void LateTick() override;

    /// Turns the hands clockwise from twelve: `hourVal` 0 to 12, `minuteVal` 0 to 60.
    void UpdateTime(float hourVal, float minuteVal);

private:
    static constexpr float HOURS_ON_FACE = 12.0f;
    static constexpr float MINUTES_PER_HOUR = 60.0f;
    static constexpr float FULL_TURN = 360.0f;  // degrees

    void ReadTime();

    engine::Handle<engine::Node> hour, minute;
    WallTimeRefresh refresh;
};
