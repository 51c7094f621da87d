#pragma once
#include "engine/platform/calendar.h"

namespace engine {

/// The device's local date and time, through the engine's wall clock (which tests replace).
class LocalTime {
public:
    static CalendarTime Now();
};

}  // namespace engine
