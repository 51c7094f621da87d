#include "kind_playtest.h"
#include "kinds/everyday/lamps/eletric_brake_item.h"
#include "kinds/everyday/lamps/lamp_item.h"
#include "kinds/hospital/theatre/operation_lamp_item.h"

// The ward's bedside lamp and its wall switch, tapped with a finger in the surgery floor and found again after a
// restart.
namespace {

constexpr int SURGERY_FLOOR = 3;
constexpr float BEDSIDE_LIGHT = 1.0f;  // the lamp's configured light value

using LampPlayed = KindPlaytest;

}  // namespace

TEST_F(LampPlayed, TheLampLightsTheWardOnlyWhileSwitchedOnWithPowerAndKeepsItsSwitchOverARestart) {
    Open(SURGERY_FLOOR);
    auto* lamp = Item<LampItem>("bedside_lamp");
    auto* brake = Item<EletricBrakeItem>("light_switch");
    ASSERT_TRUE(lamp && brake);
    // The theatre's lamp lights the same floor: it is switched off, and stays off over the restarts.
    auto* theatreLamp = Item<OperationLampItem>("operation_lamp");
    ASSERT_TRUE(theatreLamp);
    theatreLamp->SetState(OperationLampItem::State::Close, true);
    Run("camera " + std::to_string(lamp->GetNode()->Position().x));
    if (lamp->GetState() == LampItem::State::Open) Run("tap bedside_lamp");
    ASSERT_EQ(lamp->GetState(), LampItem::State::Close);
    EXPECT_FALSE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), 0.0f);
    Picture("lamp_off");
    Sounds();

    Run("tap bedside_lamp");
    EXPECT_EQ(lamp->GetState(), LampItem::State::Open);
    EXPECT_TRUE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), BEDSIDE_LIGHT);
    EXPECT_TRUE(Heard("sound_lamp_open_close"));
    Picture("lamp_on");

    // The power cut darkens the lit lamp; taps while it is cut only move the switch.
    Run("tap light_switch");
    EXPECT_EQ(brake->GetState(), EletricBrakeItem::State::Close);
    EXPECT_TRUE(Heard("sound_eletric_brake_1"));
    EXPECT_TRUE(Shown(brake, "Close"));
    EXPECT_FALSE(Shown(brake, "Open"));
    EXPECT_FALSE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), 0.0f);
    Picture("lamp_power_cut");
    Run("tap bedside_lamp");
    Run("tap bedside_lamp");
    EXPECT_EQ(lamp->GetState(), LampItem::State::Open);
    EXPECT_FALSE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), 0.0f);

    // Restored, the lamp shines again because its switch was left on; switched off, it stays off after a restart.
    Run("tap light_switch");
    EXPECT_TRUE(Heard("sound_eletric_brake_2"));
    EXPECT_TRUE(Shown(brake, "Open"));
    EXPECT_FALSE(Shown(brake, "Close"));
    EXPECT_TRUE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), BEDSIDE_LIGHT);
    Run("tap bedside_lamp");
    Run("tap light_switch");

    Open(SURGERY_FLOOR);
    lamp = Item<LampItem>("bedside_lamp");
    brake = Item<EletricBrakeItem>("light_switch");
    ASSERT_TRUE(lamp && brake);
    EXPECT_EQ(lamp->GetState(), LampItem::State::Close);
    EXPECT_EQ(brake->GetState(), EletricBrakeItem::State::Close);
    EXPECT_TRUE(Shown(brake, "Close"));
    EXPECT_FALSE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), 0.0f);

    // A lamp switched on under a cut power comes back dark, and lights when the power returns.
    Run("tap bedside_lamp");
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), 0.0f);
    Open(SURGERY_FLOOR);
    lamp = Item<LampItem>("bedside_lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp->GetState(), LampItem::State::Open);
    EXPECT_FALSE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), 0.0f);
    Run("tap light_switch");
    EXPECT_TRUE(Shown(lamp, "LightFront"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), BEDSIDE_LIGHT);
}
