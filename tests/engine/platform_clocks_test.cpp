/*
 * Checks the calendar arithmetic and the clocks against known dates and the C library. Random
 * instants go through gmtime_r and the engine's conversion, then back to seconds, so both
 * directions are covered. The manual clock is driven across a year end and a leap day, and the
 * system and frame clocks are checked only for what holds on any machine.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/clocks.h"
#include "engine/platform/random_source.h"

TEST(PlatformCalendar, AgreesWithTheSystemCalendarAcrossCenturies) {
    engine::RandomSource random(3);
    constexpr int64_t FOUR_HUNDRED_YEARS = int64_t{146097} * engine::SECONDS_PER_DAY;
    for (int i = 0; i < 20000; ++i) {
        // The remainder covers 1200 years and the subtraction moves it back 400, so instants run
        // from about 1570 to 2770 and negative seconds are tested too.
        int64_t seconds = static_cast<int64_t>(random.Next() % (3 * FOUR_HUNDRED_YEARS)) - FOUR_HUNDRED_YEARS;
        std::time_t asTime = static_cast<std::time_t>(seconds);
        std::tm expected{};
        gmtime_r(&asTime, &expected);
        engine::CalendarTime got = engine::CalendarFromSeconds(seconds);
        ASSERT_EQ(got.year, expected.tm_year + 1900) << seconds;
        ASSERT_EQ(got.month, expected.tm_mon + 1) << seconds;
        ASSERT_EQ(got.day, expected.tm_mday) << seconds;
        ASSERT_EQ(got.weekday, expected.tm_wday) << seconds;
        ASSERT_EQ(got.hour * 3600 + got.minute * 60 + got.second,
                  expected.tm_hour * 3600 + expected.tm_min * 60 + expected.tm_sec)
            << seconds;
        ASSERT_EQ(engine::SecondsFromCalendar(got), seconds);
    }
}

TEST(PlatformWallClock, ManualClockCarriesIntoTheNextYearWithTheRightWeekday) {
    // The fourth field is the weekday, given as 0. Three seconds after 23:59:58 is 00:00:01 on
    // Thursday, 1 January 2026, so every larger field has to carry.
    engine::ManualWallClock clock({2025, 12, 31, 0, 23, 59, 58});
    EXPECT_EQ(clock.Now().weekday, 3);  // a Wednesday, whatever weekday was given
    clock.Advance(3);
    engine::CalendarTime t = clock.Now();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.weekday, 4);
    EXPECT_EQ(t.second, 1);
    clock.Set({2025, 7, 24, 0, 19, 0, 0});
    EXPECT_EQ(clock.Now().weekday, 4);
    clock.Set({2024, 2, 29, 0, 12, 0, 0});
    clock.Advance(engine::SECONDS_PER_DAY);
    EXPECT_EQ(clock.Now().month, 3);
    EXPECT_EQ(clock.Now().day, 1);
}

TEST(PlatformWallClock, SystemClockReadsLocalTime) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    engine::CalendarTime t = engine::SystemWallClock().Now();
    EXPECT_EQ(t.year, local.tm_year + 1900);
    EXPECT_EQ(t.month, local.tm_mon + 1);
    EXPECT_EQ(t.weekday, local.tm_wday);
}

TEST(PlatformFrameClock, RealClockStartsAtZeroAndFixedClockKeepsItsStep) {
    engine::RealFrameClock real;
    // The first tick has no earlier one to measure from, so it is exactly zero.
    EXPECT_EQ(real.Tick(), 0.0);
    EXPECT_GE(real.Tick(), 0.0);
    engine::FixedFrameClock fixed(1.0 / 60.0);
    EXPECT_EQ(fixed.Tick(), 1.0 / 60.0);
    EXPECT_EQ(fixed.Tick(), 1.0 / 60.0);
}
