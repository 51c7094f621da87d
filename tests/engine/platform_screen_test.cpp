/*
 * Checks the resolution cap for each platform and the timer that lets the screen sleep. Both are
 * driven with plain numbers, so neither a device nor real waiting is needed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/screen_settings.h"

using engine::PlatformType;
using engine::ScreenSize;

TEST(PlatformScreen, PhonesAboveTheCapDropTo720LinesAtTheirOwnShape) {
    struct Case {
        PlatformType platform;
        ScreenSize screen;
        std::optional<ScreenSize> expected;
    };
    // The expected sizes follow the larger of 1280/width and 720/height. For 2048x1536 that is
    // 0.625, giving 1280x960; for 1280x800 and 2000x720 it is 1, so nothing changes.
    const Case cases[] = {
        {PlatformType::Android, {1920, 1080}, ScreenSize{1280, 720}},
        {PlatformType::Android, {2340, 1080}, ScreenSize{1560, 720}},
        {PlatformType::Android, {2400, 1080}, ScreenSize{1601, 720}},  // the single-precision product is just above
        {PlatformType::Android, {2048, 1536}, ScreenSize{1280, 960}},
        {PlatformType::Android, {1280, 800}, std::nullopt},
        {PlatformType::Android, {2000, 720}, std::nullopt},
        {PlatformType::PC, {2560, 1440}, std::nullopt},
        {PlatformType::IOS, {2560, 1440}, std::nullopt},
    };
    for (const Case& c : cases) {
        auto capped = engine::CappedResolution(c.platform, c.screen);
        EXPECT_EQ(capped, c.expected) << c.screen.width << "x" << c.screen.height;
    }
    EXPECT_EQ(engine::PLATFORM, PlatformType::PC);
}

TEST(PlatformScreen, StaysAwakeWhilePlayedAndSleepsAfterTheTimeoutWithoutInput) {
    engine::ScreenSleep sleep;
    sleep.SetTimeout(engine::SLEEP_TIMEOUT_SECONDS);
    EXPECT_EQ(sleep.Timeout(), 300.0);
    EXPECT_TRUE(sleep.KeepsAwake());
    // This adds up to 299 seconds and the next loop to 301. The second to spare on each side
    // absorbs the rounding of 0.1.
    for (int frame = 0; frame < 299 * 10; ++frame) sleep.Update(0.1, false);
    EXPECT_TRUE(sleep.KeepsAwake());
    for (int frame = 0; frame < 20; ++frame) sleep.Update(0.1, false);
    EXPECT_FALSE(sleep.KeepsAwake());
    // One update with input is enough to keep the screen awake again.
    sleep.Update(0.1, true);
    EXPECT_TRUE(sleep.KeepsAwake());
}
