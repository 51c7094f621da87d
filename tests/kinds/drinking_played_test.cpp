#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "characters/character_item.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "kind_playtest.h"
#include "kinds/everyday/drinks/beverage_item.h"
#include "kinds/everyday/drinks/cup_item.h"
#include "kinds/everyday/drinks/water_dispenser_item.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Finger;

// Drinking in the waiting room: a cup filled at the cooler and a bottle of soda held to the patients' mouths by a
// real finger, and what a restart finds.
namespace {

constexpr int ENTRANCE = 1;
constexpr float WAITING_VIEW = 28;
constexpr const char* NEAR_PATIENT = "C12";
constexpr const char* FAR_PATIENT = "C07";
constexpr float NEAR_SPOT = 27.85f;    // where the near patient is brought: beside the cooler
constexpr float FAR_SPOT = 25.0f;      // and the far one: beside the first
constexpr float CARRY_HOP = 6;         // units a patient is carried at a time
constexpr int MAX_HOPS = 8;            // more than the farthest patient needs
constexpr double DRINK_SECONDS = 2.5;  // longer than drinking a full one (2 s)
constexpr float UNDER_OUTLET = 0.45f;  // units from the outlet down to the foot of a cup held there
constexpr float GRIP = 0.3f;           // units above an item's foot where the finger takes it
constexpr float AT_MOUTH = 0.4f;       // units below a mouth where a held cup's foot goes
constexpr int CANTEEN = 5;
constexpr float CANTEEN_VIEW = 27;
constexpr const char* CANTEEN_PATIENT = "C13";  // by the second table
constexpr Color32 COCOA_POWDER{0x8a, 0x5a, 0x3c, 255};
constexpr Color32 HOT_COCOA{0xa8, 0x70, 0x4a, 255};

using DrinkingPlayed = KindPlaytest;
using Mouth = CharacterItem::MouthState;

}  // namespace

struct DrinkingFixture : DrinkingPlayed {
    /// Opens the entrance and carries the two patients from where they wait to the cooler.
    void OpenWithPatientsAtTheCooler() {
        Open(ENTRANCE);
        for (auto [patient, spot] : {std::pair{NEAR_PATIENT, NEAR_SPOT}, std::pair{FAR_PATIENT, FAR_SPOT}}) {
            auto* person = Item<CharacterItem>(patient);
            ASSERT_TRUE(person);
            // In hops short enough that the finger never nears the edge of the view, where a held item scrolls it.
            for (int hop = 0; hop < MAX_HOPS; ++hop) {
                float left = spot - person->GetNode()->Position().x;
                if (std::abs(left) < 0.1f) break;
                glm::vec2 grab = driver->PlaceToWorld(patient);
                glm::vec2 to = grab + glm::vec2(std::clamp(left, -CARRY_HOP, CARRY_HOP), 0.1f);
                Run("camera " + std::to_string((grab.x + to.x) / 2));
                Run("drag " + At(grab) + " " + At(to) + " 0.3");
                Run("wait 1.5");
            }
            ASSERT_NEAR(person->GetNode()->Position().x, spot, 0.3f) << patient << " was carried to the cooler";
        }
    }
    /// Takes the item and brings its foot to `foot`; the finger stays down.
    void TakeTo(BaseItem* item, glm::vec2 foot) {
        Run("down " + Finger(glm::vec2(item->GetNode()->Position()) + glm::vec2(0, GRIP)));
        MoveTo(foot);
    }
    void MoveTo(glm::vec2 foot) {
        Run("move " + Finger(foot + glm::vec2(0, GRIP)));
        Run("wait 0.4");
    }
    glm::vec2 MouthOf(const char* patient) {
        return driver->PlaceToWorld(std::string(patient) + "/Body/Head/Face/Mouth") - glm::vec2(0, AT_MOUTH);
    }
    Mouth MouthState(const char* patient) { return Item<CharacterItem>(patient)->GetFace()->mouthState; }
};

TEST_F(DrinkingFixture, ACupIsDrunkEmptyAtTwoMouthsInTurnAndStaysEmptyOverARestart) {
    OpenWithPatientsAtTheCooler();
    auto* cup = Item<CupItem>("cup");
    auto* cooler = Item<WaterDispenserItem>("water_cooler");
    ASSERT_TRUE(cup && cooler && Item<CharacterItem>(NEAR_PATIENT) && Item<CharacterItem>(FAR_PATIENT));
    Run("camera " + std::to_string(WAITING_VIEW));

    // Empty, it does nothing at a mouth.
    TakeTo(cup, MouthOf(NEAR_PATIENT));
    EXPECT_EQ(cup->GetState(), CupItem::State::Static);
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Normal);

    glm::vec2 outlet = glm::vec2(cooler->Model()->Find("WaterOutlet")->Position());
    MoveTo(outlet - glm::vec2(0, UNDER_OUTLET));
    Run("wait " + std::to_string(DRINK_SECONDS));
    ASSERT_FLOAT_EQ(cup->FillAmount(), 1.0f);

    MoveTo(MouthOf(NEAR_PATIENT));
    EXPECT_EQ(cup->GetState(), CupItem::State::MinusFill);
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Open);
    EXPECT_NEAR(cup->GetNode()->LocalRotation(), CupItem::DRINK_ANGLE, 1.0f);
    Picture("cup_drinking");
    Run("wait 0.4");
    // Passed on while it still holds some: the first mouth closes as the cup leaves it, the second opens.
    MoveTo(MouthOf(FAR_PATIENT));
    EXPECT_EQ(MouthState(FAR_PATIENT), Mouth::Open);
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Normal);
    Run("wait " + std::to_string(DRINK_SECONDS));
    EXPECT_FLOAT_EQ(cup->FillAmount(), 0.0f);
    EXPECT_EQ(cup->GetState(), CupItem::State::Static);
    EXPECT_EQ(MouthState(FAR_PATIENT), Mouth::Normal);
    EXPECT_NEAR(cup->GetNode()->LocalRotation(), 0.0f, 1.0f);
    Run("up 0");
    Run("wait 1");

    Open(ENTRANCE);
    cup = Item<CupItem>("cup");
    ASSERT_TRUE(cup);
    EXPECT_FLOAT_EQ(cup->FillAmount(), 0.0f);
}

TEST_F(DrinkingFixture, ACupTakenAwayWhileItIsDrunkClosesTheMouth) {
    OpenWithPatientsAtTheCooler();
    auto* cup = Item<CupItem>("cup");
    auto* cooler = Item<WaterDispenserItem>("water_cooler");
    ASSERT_TRUE(cup && cooler && Item<CharacterItem>(NEAR_PATIENT));
    Run("camera " + std::to_string(WAITING_VIEW));
    TakeTo(cup, glm::vec2(cooler->Model()->Find("WaterOutlet")->Position()) - glm::vec2(0, UNDER_OUTLET));
    Run("wait 1");
    MoveTo(MouthOf(NEAR_PATIENT));
    ASSERT_EQ(MouthState(NEAR_PATIENT), Mouth::Open);
    Scene::Get().RemoveItem(cup, true);
    Run("wait 0.1");
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Normal);
    Run("up 0");
}

TEST_F(DrinkingFixture, ASodaIsDrunkEmptyInTwoSecondsClosingEachMouthItLeavesAndStaysEmptyOverARestart) {
    OpenWithPatientsAtTheCooler();
    auto* soda = Item<BeverageItem>("soda_bottle");
    ASSERT_TRUE(soda && Item<CharacterItem>(NEAR_PATIENT) && Item<CharacterItem>(FAR_PATIENT));
    Run("camera " + std::to_string(WAITING_VIEW));
    EXPECT_FLOAT_EQ(soda->FillAmount(), 1.0f);

    TakeTo(soda, MouthOf(NEAR_PATIENT));
    EXPECT_TRUE(soda->IsDrinking());
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Open);
    Picture("soda_drinking");
    MoveTo(MouthOf(FAR_PATIENT));
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Normal);
    EXPECT_EQ(MouthState(FAR_PATIENT), Mouth::Open);
    Run("wait " + std::to_string(DRINK_SECONDS));
    EXPECT_FLOAT_EQ(soda->FillAmount(), 0.0f);
    EXPECT_FALSE(soda->IsDrinking());
    EXPECT_EQ(MouthState(FAR_PATIENT), Mouth::Normal);
    EXPECT_NEAR(soda->GetNode()->LocalRotation(), 0.0f, 1.0f);

    // Empty, it opens no mouth.
    MoveTo(MouthOf(NEAR_PATIENT));
    EXPECT_EQ(MouthState(NEAR_PATIENT), Mouth::Normal);
    Run("up 0");
    Run("wait 1");

    Open(ENTRANCE);
    soda = Item<BeverageItem>("soda_bottle");
    ASSERT_TRUE(soda);
    EXPECT_FLOAT_EQ(soda->FillAmount(), 0.0f);
}

TEST_F(DrinkingFixture, TheCanteensMilkAndCocoaArePouredAlreadyMakeHotCocoaAndWhatIsDrunkStaysDrunk) {
    struct Poured {
        const char* id;
        float level;
        Color32 colour;
    };
    const Poured poured[] = {{"cup_milk", 0.9f, ItemData::WHITE}, {"cup_cocoa", 0.4f, COCOA_POWDER}};
    Open(CANTEEN);
    for (const Poured& cup : poured) {
        SCOPED_TRACE(cup.id);
        auto* glass = Item<CupItem>(cup.id);
        ASSERT_TRUE(glass);
        EXPECT_FLOAT_EQ(glass->FillAmount(), cup.level);
        EXPECT_EQ(glass->LiquidColor(), cup.colour);
    }
    auto* milk = Item<CupItem>("cup_milk");
    Run("camera " + std::to_string(milk->GetNode()->Position().x));
    Picture("canteen_cups_poured");

    // Cocoa poured into the milk on the floor makes a cup of hot cocoa, full and brown.
    glm::vec2 floor = glm::vec2(milk->GetNode()->Position()) + glm::vec2(-1.5f, -1.5f);
    Run("drag cup_milk " + std::to_string(floor.x) + "," + std::to_string(floor.y) + " 0.3");
    Run("wait 1");
    glm::vec2 onMilk = glm::vec2(milk->GetNode()->Position()) + glm::vec2(0, GRIP + 0.2f);
    Run("drag cup_cocoa " + std::to_string(onMilk.x) + "," + std::to_string(onMilk.y) + " 0.3");
    auto* cocoa = Item<CupItem>("cup_hot_cocoa");
    ASSERT_TRUE(cocoa);
    EXPECT_EQ(Scene::Get().GetItemById("cup_milk"), nullptr);
    EXPECT_FLOAT_EQ(cocoa->FillAmount(), 0.9f);
    EXPECT_EQ(cocoa->LiquidColor(), HOT_COCOA);
    Run("wait 1");
    Picture("canteen_hot_cocoa");

    // Half of it is drunk; the next day it is still half drunk.
    Run("camera " + std::to_string(CANTEEN_VIEW));
    TakeTo(cocoa, MouthOf(CANTEEN_PATIENT));
    EXPECT_EQ(cocoa->GetState(), CupItem::State::MinusFill);
    Run("wait 0.6");
    Run("up 0");
    Run("wait 1");
    float left = cocoa->FillAmount();
    EXPECT_GT(left, 0.0f);
    EXPECT_LT(left, 0.9f);
    Open(CANTEEN);
    cocoa = Item<CupItem>("cup_hot_cocoa");
    ASSERT_TRUE(cocoa);
    EXPECT_NEAR(cocoa->FillAmount(), left, 1e-3);
    EXPECT_EQ(cocoa->LiquidColor(), HOT_COCOA);
}
