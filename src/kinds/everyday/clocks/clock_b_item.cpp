/*
 * Shows the local time on two digit readouts, found once in `Init` and rewritten whenever
 * `refresh` elapses.
 */
#include "kinds/everyday/clocks/clock_b_item.h"

#include "engine/local_time.h"
#include "engine/time.h"

void ClockBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    hours.Find(model.Get(), "Num1");
    minutes.Find(model.Get(), "Num2");
    // Read at once, so that the right time shows without waiting for the first refresh; the
    // readouts must be found before it.
    ReadTime();
}

void ClockBItem::LateTick() {
    if (refresh.Elapsed(engine::Time::Delta())) ReadTime();
}

void ClockBItem::ReadTime() {
    engine::CalendarTime now = engine::LocalTime::Now();
    UpdateTime(now.hour, now.minute);
}

void ClockBItem::UpdateTime(int hourVal, int minuteVal) {
    hours.Show(hourVal);
    minutes.Show(minuteVal);
}
