#pragma once
#include <cstdint>

namespace engine {

/// A date and time of day as a person reads it.
struct CalendarTime {
    int year = 1970;
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int weekday = 4;  // 0 Sunday to 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline constexpr int64_t SECONDS_PER_DAY = 86400;

/// Days since 1 January 1970 of a date of the proleptic Gregorian calendar; months and days beyond their range carry.
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    if (month <= 0) {
        month += 12;
        --year;
    }
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t yearOfEra = year - era * 400;
    int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

/// The calendar reading of a count of seconds since 1970 on the same clock; plain arithmetic, so that a signal
/// handler may use it.
constexpr CalendarTime CalendarFromSeconds(int64_t seconds) {
    int64_t days = (seconds >= 0 ? seconds : seconds - (SECONDS_PER_DAY - 1)) / SECONDS_PER_DAY;
    int64_t inDay = seconds - days * SECONDS_PER_DAY;
    int64_t z = days + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    CalendarTime time;
    time.year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
    time.month = static_cast<int>(month);
    time.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    time.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1 January 1970 was a Thursday
    time.hour = static_cast<int>(inDay / 3600);
    time.minute = static_cast<int>(inDay / 60 % 60);
    time.second = static_cast<int>(inDay % 60);
    return time;
}

/// Seconds since 1970 of a calendar reading; its weekday is not read, and fields beyond their range carry.
constexpr int64_t SecondsFromCalendar(const CalendarTime& time) {
    return DaysFromCivil(time.year, time.month, time.day) * SECONDS_PER_DAY + time.hour * int64_t{3600} +
           time.minute * int64_t{60} + time.second;
}

}  // namespace engine
