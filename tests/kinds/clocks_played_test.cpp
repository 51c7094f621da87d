#include "app/game_app.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/platform/clocks.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "kind_playtest.h"
#include "kinds/everyday/clocks/clock_a_item.h"
#include "kinds/everyday/clocks/clock_b_item.h"

// The ward's clock with hands and the reception's digital clock, reading a wall clock that the test sets.
namespace {

constexpr int ENTRANCE = 1;
constexpr int SURGERY_FLOOR = 3;

struct ClocksPlayed : KindPlaytest {
    /// Opens the place again with the device's clock at that time of day; the clock is kept for moving on.
    void OpenAt(int screen, int hour, int minute) {
        Open(screen);
        auto clock = std::make_unique<engine::ManualWallClock>(engine::CalendarTime{2026, 12, 29, 2, hour, minute, 0});
        wall = clock.get();
        driver->App().Engine().SetWallClock(std::move(clock));
        Run("scene " + std::to_string(screen));
    }

    float HandAngle(BaseItem* clock, const char* hand) { return clock->Model()->Find(hand)->LocalRotation(); }

    /// The digit that the readout's renderer shows, found by its sprite in the model's digit list.
    std::string Digit(BaseItem* clock, const std::string& path) {
        auto* renderer = clock->Model()->Find(path)->GetComponent<engine::SpriteRenderer>();
        auto* digits = clock->Model()->GetComponent<SpriteAssets>();
        for (int d = 0; d <= 9; ++d)
            if (renderer->sprite && renderer->sprite == digits->GetSprite(std::to_string(d))) return std::to_string(d);
        return "?";
    }

    engine::ManualWallClock* wall = nullptr;  // owned by the engine
};

}  // namespace

TEST_F(ClocksPlayed, TheHandsShowHalfPastThreeAndMoveOnOnlyAtTheNextMinuteOfPlay) {
    OpenAt(SURGERY_FLOOR, 15, 30);
    auto* clock = Item<ClockAItem>("wall_clock");
    ASSERT_TRUE(clock);
    EXPECT_FLOAT_EQ(HandAngle(clock, "Hour"), -105.0f);
    EXPECT_FLOAT_EQ(HandAngle(clock, "Minute"), -180.0f);
    Run("camera " + std::to_string(clock->GetNode()->Position().x));
    Picture("clock_hands_1530");

    wall->Advance(60);
    Run("wait 30");
    EXPECT_FLOAT_EQ(HandAngle(clock, "Minute"), -180.0f) << "the clock reads the time once a minute of play";
    Run("wait 31");
    EXPECT_FLOAT_EQ(HandAngle(clock, "Minute"), -186.0f);
    EXPECT_FLOAT_EQ(HandAngle(clock, "Hour"), -360.0f * (31.0f / 60.0f + 3.0f) / 12.0f);

    // Past noon the hour hand goes round a second time; a restart reads the time afresh.
    OpenAt(SURGERY_FLOOR, 0, 0);
    clock = Item<ClockAItem>("wall_clock");
    ASSERT_TRUE(clock);
    EXPECT_FLOAT_EQ(HandAngle(clock, "Hour"), 0.0f);
    EXPECT_FLOAT_EQ(HandAngle(clock, "Minute"), 0.0f);
}

TEST_F(ClocksPlayed, TheDigitalClockShowsHoursAndMinutesInTwoDigitsEach) {
    struct Case {
        int hour, minute;
        const char* digits;  // hour tens, units, minute tens, units
    };
    for (Case shown : {Case{9, 5, "0905"}, Case{23, 59, "2359"}, Case{0, 0, "0000"}}) {
        OpenAt(ENTRANCE, shown.hour, shown.minute);
        auto* clock = Item<ClockBItem>("clock_digital");
        ASSERT_TRUE(clock);
        EXPECT_EQ(Digit(clock, "Num1/0") + Digit(clock, "Num1/1") + Digit(clock, "Num2/0") + Digit(clock, "Num2/1"),
                  shown.digits);
    }
    auto* clock = Item<ClockBItem>("clock_digital");
    Run("camera " + std::to_string(clock->GetNode()->Position().x));
    Picture("clock_digital_0000");
    wall->Advance(9 * 3600 + 5 * 60);
    Run("wait 60");
    EXPECT_EQ(Digit(clock, "Num1/0") + Digit(clock, "Num1/1") + Digit(clock, "Num2/0") + Digit(clock, "Num2/1"),
              "0905");
    Picture("clock_digital_0905");
}
