#include <string>

#include "engine/node.h"
#include "kind_playtest.h"
#include "kinds/everyday/drinks/cup_item.h"
#include "kinds/everyday/drinks/faucet_item.h"
#include "kinds/everyday/drinks/water_dispenser_item.h"
#include "support/played_points.h"

using test_support::Finger;
using test_support::Grip;

// The waiting room's water cooler and the dentist's tap, with cups held under them by real fingers, and what a
// restart finds in the cups.
namespace {

constexpr int ENTRANCE = 1;
constexpr int CLINICS = 2;
constexpr double FILL_SECONDS = 2.5;    // longer than filling an empty cup (2 s)
constexpr float UNDER_OUTLET = 0.45f;   // units from an outlet down to the foot of a cup held there
constexpr float TAP_BESIDE_CUP = 0.8f;  // units left of the spout, on the tap's body
constexpr Color32 COOLER_WATER{0x9f, 0xd8, 0xff, 255};

using CupsPlayed = KindPlaytest;

/// Takes the item with the finger and brings it to `foot`, where it stays while the finger is down.
void Hold(KindPlaytest& test, int finger, BaseItem* item, glm::vec2 foot) {
    glm::vec2 grip = Grip(item);
    test.Run("down " + Finger(finger, grip));
    test.Run("move " + Finger(finger, foot + (grip - glm::vec2(item->GetNode()->Position()))));
    test.Run("wait 0.5");
}

}  // namespace

TEST_F(CupsPlayed, TwoCupsFillAtTheCoolerWhoseStreamRunsUntilBothHaveGoneAndKeepTheirWaterOverARestart) {
    Open(ENTRANCE);
    auto* cooler = Item<WaterDispenserItem>("water_cooler");
    auto* cup = Item<CupItem>("cup");
    auto* paper = Item<CupItem>("paper_cup");
    ASSERT_TRUE(cooler && cup && paper);
    glm::vec2 outlet = glm::vec2(cooler->Model()->Find("WaterOutlet")->Position());
    Run("camera " + std::to_string(outlet.x + 2));
    EXPECT_FLOAT_EQ(cup->FillAmount(), 0.0f);
    EXPECT_FALSE(cooler->StreamShown());

    Hold(*this, 0, cup, outlet - glm::vec2(0, UNDER_OUTLET));
    EXPECT_EQ(cup->GetState(), CupItem::State::AddFill);
    EXPECT_TRUE(cooler->StreamShown());
    EXPECT_EQ(cup->LiquidColor(), COOLER_WATER);  // an empty cup takes the incoming water at once
    Hold(*this, 1, paper, outlet - glm::vec2(0, UNDER_OUTLET));
    Run("wait " + std::to_string(FILL_SECONDS));
    EXPECT_FLOAT_EQ(cup->FillAmount(), 1.0f);
    EXPECT_EQ(paper->GetState(), CupItem::State::AddFill);
    Picture("cups_filling");

    // The stream runs while either cup is still there.
    Run("up 0");
    Run("wait 0.2");
    EXPECT_EQ(cup->GetState(), CupItem::State::Static);
    EXPECT_TRUE(cooler->StreamShown());
    Run("up 1");
    Run("wait 1");
    EXPECT_FALSE(cooler->StreamShown());
    float paperLevel = paper->FillAmount();
    EXPECT_GT(paperLevel, 0.5f);
    Picture("cups_filled");

    Open(ENTRANCE);
    cup = Item<CupItem>("cup");
    paper = Item<CupItem>("paper_cup");
    ASSERT_TRUE(cup && paper);
    EXPECT_FLOAT_EQ(cup->FillAmount(), 1.0f);
    EXPECT_NEAR(paper->FillAmount(), paperLevel, 1e-4f);
    EXPECT_EQ(cup->LiquidColor(), COOLER_WATER);
}

TEST_F(CupsPlayed, ACupTakenAwayWhileItFillsLeavesTheStreamOff) {
    Open(ENTRANCE);
    auto* cooler = Item<WaterDispenserItem>("water_cooler");
    auto* cup = Item<CupItem>("cup");
    ASSERT_TRUE(cooler && cup);
    glm::vec2 outlet = glm::vec2(cooler->Model()->Find("WaterOutlet")->Position());
    Run("camera " + std::to_string(outlet.x + 2));
    Hold(*this, 0, cup, outlet - glm::vec2(0, UNDER_OUTLET));
    ASSERT_TRUE(cooler->StreamShown());
    Scene::Get().RemoveItem(cup, true);
    Run("wait 0.1");
    EXPECT_FALSE(cooler->StreamShown());
    Run("up 0");
    Run("wait 0.5");
    EXPECT_FALSE(cooler->StreamShown());
}

TEST_F(CupsPlayed, TheDentistsTapOpensOnATapFillsACupUnderItAndStaysOpenOverARestart) {
    Open(CLINICS);
    auto* tap = Item<FaucetItem>("dental_tap");
    auto* cup = Item<CupItem>("rinse_cup");
    ASSERT_TRUE(tap && cup);
    Run("camera " + std::to_string(tap->GetNode()->Position().x));
    glm::vec2 outlet = glm::vec2(tap->Model()->Find("WaterOutlet")->Position());
    EXPECT_FALSE(Shown(tap, "Water"));

    // Shut, it gives nothing to a cup held under it; opened by a second finger, it fills it.
    Hold(*this, 1, cup, outlet - glm::vec2(0, UNDER_OUTLET * 2));
    Run("wait 1");
    EXPECT_FLOAT_EQ(cup->FillAmount(), 0.0f);
    Picture("tap_shut_cup_held");
    std::string beside = std::to_string(outlet.x - TAP_BESIDE_CUP) + "," + std::to_string(outlet.y);
    Run("tap " + beside);  // the tap takes finger 0, on the tap beside the cup
    EXPECT_EQ(tap->GetState(), FaucetItem::State::Open);
    Run("tap " + beside);  // during the handle's turn: nothing
    EXPECT_EQ(tap->GetState(), FaucetItem::State::Open);
    Run("wait 1");
    EXPECT_TRUE(Shown(tap, "Water"));
    EXPECT_FLOAT_EQ(tap->Model()->Find("Faucet")->LocalRotation(), -90.0f);
    EXPECT_GT(cup->FillAmount(), 0.3f);
    Picture("tap_filling_cup");
    Run("up 1");
    Run("wait 1");
    EXPECT_TRUE(Shown(tap, "Water"));  // the tap's water follows the tap alone

    Open(CLINICS);
    tap = Item<FaucetItem>("dental_tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->GetState(), FaucetItem::State::Open);
    EXPECT_TRUE(Shown(tap, "Water"));
    Run("tap dental_tap");
    Run("wait 0.6");
    EXPECT_FALSE(Shown(tap, "Water"));
}
