#pragma once
#include <chrono>
#include <optional>

#include "engine/platform/calendar.h"

namespace engine {

/// Where frame time comes from. The engine asks once a frame.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    /// Seconds since the previous call; 0 at the first.
    virtual double Tick() = 0;
};

/// Measures real time on the monotonic clock.
class RealFrameClock final : public FrameClock {
public:
    double Tick() override;

private:
    std::optional<std::chrono::steady_clock::time_point> last;
};

/// Every frame lasts the same, so that a run can be replayed exactly.
class FixedFrameClock final : public FrameClock {
public:
    explicit FixedFrameClock(double stepSeconds) : step(stepSeconds) {}
    double Tick() override { return step; }

private:
    double step;
};

/// The device's local date and time, as clocks on the wall and the calendar rules read it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual CalendarTime Now() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    CalendarTime Now() const override;
};

/// A wall clock that tests set and move on; the weekday follows from the date.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(const CalendarTime& start = {}) { Set(start); }
    void Set(const CalendarTime& time) { seconds = SecondsFromCalendar(time); }
    /// Moves on by whole seconds, carrying into minutes, days, months and years.
    void Advance(int64_t bySeconds) { seconds += bySeconds; }
    CalendarTime Now() const override { return CalendarFromSeconds(seconds); }

private:
    int64_t seconds = 0;
};

}  // namespace engine
