#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "kind_playtest.h"
#include "kinds/everyday/drinks/cup_item.h"
#include "kinds/everyday/drinks/feeder_item.h"
#include "kinds/everyday/drinks/kettle_item.h"
#include "kinds/everyday/drinks/water_item.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Finger;
using test_support::Grip;

// The nursery's kettle pouring into a sippy cup, the cup floating in the bath, the duck in the park's pond: all under
// a real finger, and found again after a restart.
namespace {

constexpr int NURSERY = 4;
constexpr int PARK = 6;
constexpr float WARDROBE_DOOR_MIDDLE = 1.6f;  // units above the wardrobe's foot
constexpr double DOOR_SECONDS = 1.5;
constexpr double POUR_SECONDS = 2.5;  // longer than filling an empty cup (2 s)
constexpr double SETTLE = 2.0;
constexpr glm::vec2 CUP_ON_FLOOR{27.0f, 0.4f};
constexpr glm::vec2 KETTLE_RIGHT_OF_CUP{27.6f, 0.5f};
constexpr glm::vec2 KETTLE_LEFT_OF_CUP{26.4f, 0.5f};
constexpr glm::vec2 KETTLE_PUT_AWAY{25.2f, 0.5f};
constexpr glm::vec2 INTO_THE_BATH{34.6f, 2.5f};
constexpr glm::vec2 BESIDE_THE_POND{27.5f, 0.5f};
constexpr glm::vec2 INTO_THE_POND{32.5f, 1.6f};
constexpr Color32 WARM_MILK{0xff, 0xf6, 0xe8, 255};

constexpr const char* NURSE = "C14";  // who stands at the scan couch, a few steps from the changing table
constexpr float AT_MOUTH = 0.4f;      // units below a mouth where a held bottle's foot goes
constexpr double SIP_SECONDS = 0.6;

using KettleWaterPlayed = KindPlaytest;

}  // namespace

TEST_F(KettleWaterPlayed, TheKettlePoursOnlyIntoACupOnItsLeftWhichTakesItsColourAndFloatsInTheBath) {
    Open(NURSERY);
    auto* kettle = Item<KettleItem>("kettle");
    auto* cup = Item<CupItem>("sippy_cup");
    auto* bath = Item<WaterItem>("bathtub");
    ASSERT_TRUE(kettle && cup && bath);
    Run("camera " + std::to_string(CUP_ON_FLOOR.x));
    Run("tap " + At(driver->PlaceToWorld("sliding_cabinet/Front/LeftDoor") + glm::vec2(0, WARDROBE_DOOR_MIDDLE)));
    Run("wait " + std::to_string(DOOR_SECONDS));
    Run("drag sippy_cup " + At(CUP_ON_FLOOR) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    ASSERT_FLOAT_EQ(cup->FillAmount(), 0.0f);

    // With the cup on its right, the kettle stays upright and pours nothing.
    glm::vec2 grip = Grip(kettle);
    glm::vec2 offset = grip - glm::vec2(kettle->GetNode()->Position());
    Run("down " + Finger(grip));
    Run("move " + Finger(KETTLE_LEFT_OF_CUP + offset));
    Run("wait 1");
    EXPECT_EQ(kettle->PouringInto(), nullptr);
    EXPECT_NEAR(kettle->GetNode()->LocalRotation(), 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(cup->FillAmount(), 0.0f);

    // With the cup on its left it tilts and pours, until the cup is full.
    Run("move " + Finger(KETTLE_RIGHT_OF_CUP + offset));
    Run("wait 1");
    EXPECT_EQ(kettle->PouringInto(), cup);
    EXPECT_NEAR(kettle->GetNode()->LocalRotation(), KettleItem::POUR_ANGLE, 1.0f);
    EXPECT_EQ(cup->LiquidColor(), WARM_MILK);
    Picture("kettle_pouring");
    Run("wait " + std::to_string(POUR_SECONDS));
    EXPECT_FLOAT_EQ(cup->FillAmount(), 1.0f);
    EXPECT_EQ(kettle->PouringInto(), nullptr);
    EXPECT_NEAR(kettle->GetNode()->LocalRotation(), 0.0f, 0.5f);
    Run("move " + Finger(KETTLE_PUT_AWAY + offset));
    Run("wait 0.5");
    Run("up 0");
    Run("wait " + std::to_string(SETTLE));

    // Dropped into the bath, the cup floats and bobs.
    Run("camera " + std::to_string(INTO_THE_BATH.x - 2));
    Run("drag sippy_cup " + At(INTO_THE_BATH) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_EQ(cup->ParentItem(), bath);
    EXPECT_TRUE(cup->InWaterNow());
    float before = cup->GetNode()->Position().y;
    Run("wait 0.7");
    EXPECT_NE(cup->GetNode()->Position().y, before);
    Picture("cup_floating_in_bath");
    float level = cup->FillAmount();  // a patient by the bath may have had a sip on the way

    Open(NURSERY);
    cup = Item<CupItem>("sippy_cup");
    ASSERT_TRUE(cup);
    EXPECT_FLOAT_EQ(cup->FillAmount(), level);
    EXPECT_EQ(cup->LiquidColor(), WARM_MILK);
    EXPECT_EQ(cup->ParentItem(), Item<WaterItem>("bathtub"));
    EXPECT_TRUE(cup->InWaterNow());
}

TEST_F(KettleWaterPlayed, TheDuckTakenOutOfThePondFloatsAgainWhenItIsDroppedBackIn) {
    Open(PARK);
    auto* pond = Item<WaterItem>("pond");
    BaseItem* duck = Scene::Get().GetItemById("rubber_duck");
    ASSERT_TRUE(pond && duck);
    Run("camera " + std::to_string(INTO_THE_POND.x - 2));
    EXPECT_EQ(duck->ParentItem(), pond);
    EXPECT_TRUE(duck->InWaterNow());

    Run("drag rubber_duck " + At(BESIDE_THE_POND) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_FALSE(duck->InWaterNow());
    Run("drag rubber_duck " + At(INTO_THE_POND) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_EQ(duck->ParentItem(), pond);
    EXPECT_TRUE(duck->InWaterNow());
    Picture("duck_in_pond");

    Open(PARK);
    duck = Scene::Get().GetItemById("rubber_duck");
    ASSERT_TRUE(duck);
    EXPECT_EQ(duck->ParentItem(), Item<WaterItem>("pond"));
    EXPECT_TRUE(duck->InWaterNow());
}

TEST_F(KettleWaterPlayed, TheFeedingBottleStartsFullAndKeepsItsMilkWhiteWhateverFillsItAgain) {
    Open(NURSERY);
    auto* feeder = Item<FeederItem>("feeder");
    auto* kettle = Item<KettleItem>("kettle");
    auto* drinker = Item<CharacterItem>(NURSE);
    ASSERT_TRUE(feeder && kettle && drinker);
    // Both in view and clear of the edges, where a carried bottle would scroll the camera.
    Run("camera " + std::to_string((feeder->GetNode()->Position().x + drinker->GetNode()->Position().x) / 2));
    EXPECT_FLOAT_EQ(feeder->FillAmount(), 1.0f);
    Color32 milk = feeder->LiquidColor();

    glm::vec2 grip = Grip(feeder);
    glm::vec2 offset = grip - glm::vec2(feeder->GetNode()->Position());
    glm::vec2 mouth = driver->PlaceToWorld(std::string(NURSE) + "/Body/Head/Face/Mouth");
    Run("down " + Finger(grip));
    Run("move " + Finger(mouth - glm::vec2(0, AT_MOUTH) + offset));
    Run("wait " + std::to_string(SIP_SECONDS));
    EXPECT_LT(feeder->FillAmount(), 1.0f);
    EXPECT_EQ(drinker->GetFace()->mouthState, CharacterItem::MouthState::Open);
    Picture("feeder_drunk");
    Run("move " + Finger(KETTLE_PUT_AWAY + offset));
    Run("wait 0.5");
    Run("up 0");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_EQ(drinker->GetFace()->mouthState, CharacterItem::MouthState::Normal);
    float sipped = feeder->FillAmount();

    // The kettle's milk tops it up and leaves its colour as it was.
    grip = Grip(kettle);
    offset = grip - glm::vec2(kettle->GetNode()->Position());
    Run("down " + Finger(grip));
    Run("move " + Finger(glm::vec2(feeder->GetNode()->Position()) + glm::vec2(0.6f, 0.1f) + offset));
    Run("wait 0.5");
    EXPECT_EQ(kettle->PouringInto(), feeder);
    Run("up 0");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_GT(feeder->FillAmount(), sipped);
    EXPECT_EQ(feeder->LiquidColor(), milk);
    float level = feeder->FillAmount();

    Open(NURSERY);
    feeder = Item<FeederItem>("feeder");
    ASSERT_TRUE(feeder);
    EXPECT_NEAR(feeder->FillAmount(), level, 1e-4f);
    EXPECT_EQ(feeder->LiquidColor(), milk);
}
