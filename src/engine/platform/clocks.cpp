/*
 * Frame time comes from the steady clock, so a change of the system time cannot bend it.
 */
#include "engine/platform/clocks.h"

#include <ctime>

namespace engine {

double RealFrameClock::Tick() {
    auto now = std::chrono::steady_clock::now();
    double seconds = last ? std::chrono::duration<double>(now - *last).count() : 0.0;
    last = now;
    return seconds;
}

CalendarTime SystemWallClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0: 124 and 2 mean March 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace engine
