/*
 * Reads the local time at the start and whenever `refresh` says so, and turns it into rotations of
 * two hands, either of which may be absent.
 */
#include "kinds/everyday/clocks/clock_a_item.h"

#include "engine/local_time.h"
#include "engine/node.h"
#include "engine/time.h"

void ClockAItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (model) {
        hour = model->Find("Hour");
        minute = model->Find("Minute");
    }
    ReadTime();
}

void ClockAItem::LateTick() {
    if (refresh.Elapsed(engine::Time::Delta())) ReadTime();
}

void ClockAItem::ReadTime() {
    engine::CalendarTime now = engine::LocalTime::Now();
    // The hour is folded onto the twelve-hour face, so 15 becomes 3 and both 0 and 12 point
    // straight up.
    UpdateTime(static_cast<float>(now.hour % static_cast<int>(HOURS_ON_FACE)), static_cast<float>(now.minute));
}

void ClockAItem::UpdateTime(float hourVal, float minuteVal) {
    float part = minuteVal / MINUTES_PER_HOUR;
    // Minutes move the hour hand too: 3:30 gives -360 * 3.5 / 12 = -105 degrees, and the minute
    // hand stands at -180.
    if (hour) hour->SetLocalRotation(-FULL_TURN * (part + hourVal) / HOURS_ON_FACE);
    if (minute) minute->SetLocalRotation(-FULL_TURN * part);
}
