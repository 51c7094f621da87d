/*
 * Drives household devices through finger commands and checks the state, motion, sound or
 * particles that result. Each test opens a place, fetches its item by id, brings it into view and
 * taps or holds it, with waits in between for ramps and effects to run. Opening the place again
 * plays the part of a restart, after which the item is fetched anew before its kept state is read.
 */
#include <fmt/format.h>
#include <cmath>

#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "kind_playtest.h"
#include "kinds/everyday/household/fan_item.h"
#include "kinds/everyday/household/shower_nozzle_item.h"
#include "kinds/everyday/household/water_bottle_item.h"

// The ward's fan, the nursery's shower and the park's water bottle under a real finger, and after a restart.
namespace {

constexpr int SURGERY_FLOOR = 3;
constexpr int NURSERY = 4;
constexpr int PARK = 6;

struct HouseholdPlayed : KindPlaytest {
    // The angle in degrees of the model's "Fan" child; differences between two readings go through
    // std::remainder, because angles a whole turn apart look the same.
    static float Blades(BaseItem* fan) { return fan->Model()->Find("Fan")->Rotation(); }

    /// Particles of the effect under the node, alive now.
    static size_t Drops(engine::Node* effect) {
        // The sum covers the particle systems found under the node, so 0 means that the last drop
        // has gone, not merely that the effect was switched off.
        std::vector<engine::ParticleSystem*> systems;
        effect->GetComponentsInChildren(systems, true);
        size_t alive = 0;
        for (auto* system : systems) alive += system->Simulation().Particles().size();
        return alive;
    }
};

}  // namespace

TEST_F(HouseholdPlayed, TheFanSpeedsUpInTwoSecondsRunsDownAsLongAndKeepsItsSwitchAndAngle) {
    Open(SURGERY_FLOOR);
    auto* fan = Item<FanItem>("fan");
    ASSERT_TRUE(fan);
    Look(fan);
    Sounds();
    Run("tap fan");
    EXPECT_EQ(fan->GetState(), FanItem::State::Rotate);
    EXPECT_TRUE(Heard("sound_fan_1")) << "the ward's fan hums";
    Run("wait 1");
    EXPECT_NEAR(fan->Speed(), FanItem::MAX_SPEED / 2, 4);
    Run("wait 1.1");
    EXPECT_FLOAT_EQ(fan->Speed(), FanItem::MAX_SPEED);
    float before = Blades(fan);
    Run("wait 0.1");
    // The remainder lies within -180 to 180, so passing the full circle does not flip the sign:
    // from 10 to 350 degrees gives 340, which becomes -20. This holds while the blades turn less
    // than half a circle between the readings.
    EXPECT_LT(std::remainder(Blades(fan) - before, 360.0f), 0) << "the blades turn clockwise";
    Picture("fan_running");

    // Switched off it keeps turning while it slows; switched on again it speeds up from where it was.
    Run("tap fan");
    EXPECT_EQ(fan->GetState(), FanItem::State::Static);
    Run("wait 1");
    EXPECT_NEAR(fan->Speed(), FanItem::MAX_SPEED / 2, 4);
    Run("tap fan");
    float resumed = fan->Speed();
    EXPECT_GT(resumed, FanItem::MAX_SPEED / 3);
    Run("wait 0.5");
    // Half a second adds half of ACCELERATION. Starting from about half speed, the fan is still
    // short of MAX_SPEED here, so the cap does not distort the sum.
    EXPECT_NEAR(fan->Speed(), resumed + FanItem::ACCELERATION / 2, 4);
    Run("tap fan");
    // Longer than the two seconds a stop takes even from full speed.
    Run("wait 3");
    EXPECT_FLOAT_EQ(fan->Speed(), 0);
    float stopped = Blades(fan);
    Run("wait 0.5");
    EXPECT_FLOAT_EQ(Blades(fan), stopped) << "a fan at rest stands still";

    Open(SURGERY_FLOOR);
    fan = Item<FanItem>("fan");
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->GetState(), FanItem::State::Static);
    // The angle comes back in whole degrees, cut toward zero: blades stopped at 123.7 are expected
    // at 123.
    EXPECT_NEAR(std::remainder(Blades(fan) - std::trunc(stopped), 360.0f), 0, 0.01f) << "the blades stop where left";
    Run("tap fan");
    Run("wait 1");
    Open(SURGERY_FLOOR);
    fan = Item<FanItem>("fan");
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->GetState(), FanItem::State::Rotate) << "a running fan runs again after a restart";
    Run("wait 2.1");
    EXPECT_FLOAT_EQ(fan->Speed(), FanItem::MAX_SPEED);
}

TEST_F(HouseholdPlayed, AFanWithoutItsHumSettingSpinsSilently) {
    Open(SURGERY_FLOOR);
    auto* fan = Item<FanItem>("fan");
    ASSERT_TRUE(fan);
    // A reference into the item's own record, so clearing it changes what the fan reads; the saved
    // text is put back at the end.
    std::string& params = fan->Archive().itemData->scriptParams;
    std::string configured = params;
    params.clear();
    Look(fan);
    Sounds();
    Run("tap fan");
    Run("wait 0.5");
    EXPECT_GT(fan->Speed(), 0);
    EXPECT_FALSE(Heard("sound_fan_1"));
    params = configured;
}

TEST_F(HouseholdPlayed, TheShowerRainsAndSoundsWhileOnDiesOutWhenOffAndStaysOnAfterARestart) {
    Open(NURSERY);
    auto* shower = Item<ShowerNozzleItem>("shower");
    ASSERT_TRUE(shower);
    Look(shower);
    Sounds();
    Run("tap shower");
    EXPECT_EQ(shower->GetState(), ShowerNozzleItem::State::Open);
    EXPECT_TRUE(Heard("sound_water_2"));
    ASSERT_TRUE(shower->Spray());
    Run("wait 0.6");
    EXPECT_GT(Drops(shower->Spray()), 0u);
    Picture("shower_on");

    Run("tap shower");
    EXPECT_EQ(shower->GetState(), ShowerNozzleItem::State::Close);
    // Drops already falling live on after the switch, so the count is read only after a pause.
    Run("wait 1.5");
    EXPECT_EQ(Drops(shower->Spray()), 0u) << "the rain dies out";
    Picture("shower_off");

    Run("tap shower");
    Open(NURSERY);
    shower = Item<ShowerNozzleItem>("shower");
    ASSERT_TRUE(shower);
    EXPECT_EQ(shower->GetState(), ShowerNozzleItem::State::Open);
    EXPECT_TRUE(Heard("sound_water_2"));
    ASSERT_TRUE(shower->Spray());
    Run("wait 0.6");
    EXPECT_GT(Drops(shower->Spray()), 0u);

    // Without an effect in its record the shower still sounds.
    std::string& effect = shower->Archive().itemData->dragEfc;
    std::string configured = effect;
    effect.clear();
    // Entering the place again builds a new shower from the changed record. The record has to
    // outlive the old item, as `effect` is written through once more below.
    Run("scene " + std::to_string(NURSERY));
    shower = Item<ShowerNozzleItem>("shower");
    ASSERT_TRUE(shower);
    EXPECT_EQ(shower->GetState(), ShowerNozzleItem::State::Open);
    EXPECT_EQ(shower->Spray(), nullptr);
    EXPECT_TRUE(Heard("sound_water_2"));
    effect = configured;
}

TEST_F(HouseholdPlayed, TheWaterBottleSplashesFromFingerDownToFingerUp) {
    Open(PARK);
    auto* bottle = Item<WaterBottleItem>("water_bottle");
    ASSERT_TRUE(bottle);
    Look(bottle);
    ASSERT_FALSE(Shown(bottle, "DragEfc"));
    glm::vec2 at = driver->PlaceToWorld("water_bottle");
    Run(fmt::format("down 0 {} {}", at.x, at.y));
    EXPECT_TRUE(Shown(bottle, "DragEfc"));
    Run(fmt::format("move 0 {} {}", at.x - 0.5f, at.y + 1));
    Run("wait 0.3");
    EXPECT_TRUE(Shown(bottle, "DragEfc"));
    Picture("water_bottle_splashing");
    Run("up 0");
    EXPECT_FALSE(Shown(bottle, "DragEfc"));
    // A tap ends with the finger up, so the splash must be hidden again afterwards.
    Run("tap water_bottle");
    EXPECT_FALSE(Shown(bottle, "DragEfc"));
}
