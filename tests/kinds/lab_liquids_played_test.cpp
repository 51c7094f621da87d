/*
 * Plays the canteen's dynamo and test tubes through text commands, then reads the live items to
 * see what the finger did. Both tests open the place and move the camera to the bench first, and
 * take starting levels and colours before they act, because most checks compare a later reading
 * with an earlier one. Colours are compared by distance, so no exact mixing result is fixed.
 */
#include "played_kinds.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/math.h"
#include "engine/node.h"

#include "kinds/hospital/lab/dynamo_item.h"
#include "kinds/hospital/lab/test_tube_item.h"
#include "scene/play/scene.h"
#include "support/frame_seconds.h"
#include "support/played_points.h"

using test_support::Xy;

// The lab's crank dynamo and its test tubes under a real finger: the wheel colours the potion, tubes fill at its tap,
// pour into one another and keep what they hold over a restart.
namespace {

constexpr int CANTEEN = 5;
constexpr const char* BENCH_VIEW = "49.5";
constexpr float FRAME_SECONDS = static_cast<float>(test_support::FRAME_SECONDS);
constexpr float FINGER_RADIUS = 0.35f;  // units from the wheel's centre
constexpr float TURN_PER_FRAME = 6.0f;  // degrees: a quick crank, a turn a second
// 100 frames of 6 degrees make 600 degrees, one turn and 240 degrees more. After whole turns the
// wheel could stand where it began, and the check on its angle would not notice that it had moved.
constexpr int TURN_FRAMES = 100;        // ends a third of a turn short of where it began
constexpr float NEW_TUBE_LEVEL = 0.5f;

// Both lookups ask the scene afresh at each call, so a test that opens the place again carries no
// old item pointer over. The cast gives null for an item of another kind.
struct LabLiquidsPlayed : PlayedKinds {
    DynamoItem* Dynamo() { return dynamic_cast<DynamoItem*>(Scene::Get().GetItemById("dynamo")); }
    TestTubeItem* Tube(const std::string& id) { return dynamic_cast<TestTubeItem*>(Scene::Get().GetItemById(id)); }
    // Reads the colour kept in the item's record, red, green and blue under keys 27 to 29, to
    // compare it with the live one.
    static Color32 Colour(const json& item) {
        const json& r = item["record"];
        return {static_cast<uint8_t>(r["27"].get<int>()), static_cast<uint8_t>(r["28"].get<int>()),
                static_cast<uint8_t>(r["29"].get<int>()), 255};
    }
    // Sums the differences of the three channels, from 0 to 765, and leaves alpha out: (10, 20,
    // 30) and (12, 20, 27) are 5 apart.
    static int Distance(Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

}  // namespace

TEST_F(LabLiquidsPlayed, ATubePoursOneForOneIntoTheNearerTubeOnItsLeftAndBothKeepTheirLevelsAndColours) {
    Open(CANTEEN);
    Run("camera " + std::string(BENCH_VIEW));
    for (const char* id : {"test_tube_mint", "test_tube_pink", "test_tube_sun"})
        EXPECT_FLOAT_EQ(Tube(id)->FillAmount(), NEW_TUBE_LEVEL) << id << " starts half full";
    Color32 sun = Tube("test_tube_sun")->LiquidColor();
    Color32 pink = Tube("test_tube_pink")->LiquidColor();

    // The leftmost tube held against its neighbours pours into none of them: they are on its right.
    json mint = Item("test_tube_mint");
    Run("drag test_tube_mint " + At(mint["x"].get<float>() + 0.1f, mint["y"].get<float>() + 0.2f) + " 0.5");
    Wait(1);
    EXPECT_FLOAT_EQ(Tube("test_tube_mint")->FillAmount(), NEW_TUBE_LEVEL);
    EXPECT_FLOAT_EQ(Tube("test_tube_pink")->FillAmount(), NEW_TUBE_LEVEL);

    // Read after the mint tube's drag. Holding the sun tube 0.25 to the right of this point puts
    // pink on its left.
    json pinkAt = Item("test_tube_pink");
    Run("drag test_tube_sun " + At(pinkAt["x"].get<float>() + 0.25f, pinkAt["y"].get<float>() + 0.2f) + " 0.4");
    // The amount comes from what the giver lost, so the pour rate does not matter: sun down to 0.3
    // means 0.2 poured and pink at 0.7.
    float poured = NEW_TUBE_LEVEL - Tube("test_tube_sun")->FillAmount();
    EXPECT_GT(poured, 0.1f) << "the sun tube poured";
    EXPECT_NEAR(Tube("test_tube_pink")->FillAmount(), NEW_TUBE_LEVEL + poured, 1e-4f) << "one for one, into pink";
    EXPECT_FLOAT_EQ(Tube("test_tube_mint")->FillAmount(), NEW_TUBE_LEVEL) << "not into the farther tube";
    EXPECT_LT(Distance(Tube("test_tube_pink")->LiquidColor(), sun), Distance(pink, sun)) << "pink takes on sun";
    EXPECT_EQ(Tube("test_tube_sun")->PouringInto(), nullptr) << "let go, it pours no more";
    Wait(1);
    Picture("test_tube_poured");
    float sunLevel = Tube("test_tube_sun")->FillAmount();
    float pinkLevel = Tube("test_tube_pink")->FillAmount();
    Color32 pinkNow = Tube("test_tube_pink")->LiquidColor();

    Open(CANTEEN);
    EXPECT_NEAR(Tube("test_tube_sun")->FillAmount(), sunLevel, 1e-4f) << "levels and colours live on";
    EXPECT_NEAR(Tube("test_tube_pink")->FillAmount(), pinkLevel, 1e-4f);
    // A total of 3 leaves room for one step of rounding in each channel, first in the live colour
    // and then in the record.
    EXPECT_LE(Distance(Tube("test_tube_pink")->LiquidColor(), pinkNow), 3);
    EXPECT_LE(Distance(Colour(Item("test_tube_pink")), pinkNow), 3);
}

TEST_F(LabLiquidsPlayed, TurningTheWheelColoursThePotionSlowlyTheDialFollowsAndTubesFillWithThatColour) {
    Open(CANTEEN);
    Run("camera " + std::string(BENCH_VIEW));
    DynamoItem* dynamo = Dynamo();
    ASSERT_NE(dynamo, nullptr);
    Color32 before = dynamo->GetBodyColor();
    json wheel = Run("node dynamo/Wheel");
    float cx = wheel["x"], cy = wheel["y"];
    // The finger lands at angle zero, so the first move is an ordinary 6 degree step and not a
    // jump.
    Run("down 0 " + Xy(cx + FINGER_RADIUS, cy));
    float fastestPointer = 0, fastestColour = 0;
    for (int frame = 1; frame <= TURN_FRAMES; ++frame) {
        float pointer = dynamo->PointerAngle();
        // Index and share together make one running value: from index 1, share 0.9 to index 2,
        // share 0.1 is a step of 0.2. A fall in the value gives a negative step, which max
        // ignores.
        float colour = static_cast<float>(dynamo->ColorIndex()) + dynamo->ColorShare();
        float a = glm::radians(TURN_PER_FRAME * static_cast<float>(frame));
        Run("move 0 " + Xy(cx + FINGER_RADIUS * std::cos(a), cy + FINGER_RADIUS * std::sin(a)));
        fastestPointer = std::max(fastestPointer, std::abs(dynamo->PointerAngle() - pointer) / FRAME_SECONDS);
        float moved = static_cast<float>(dynamo->ColorIndex()) + dynamo->ColorShare() - colour;
        fastestColour = std::max(fastestColour, moved / FRAME_SECONDS);
    }
    EXPECT_GT(std::abs(engine::DeltaAngle(0, dynamo->WheelAngle())), 1.0f) << "the wheel follows the finger round";
    EXPECT_GT(fastestPointer, 0.0f);
    EXPECT_LE(fastestPointer, DynamoItem::POINTER_MAX_SPEED + 0.5f) << "degrees per second";
    EXPECT_LE(fastestColour, 0.5f + 0.01f) << "at most half a colour step per second";
    EXPECT_NE(dynamo->GetBodyColor(), before) << "the potion changed colour";
    Picture("dynamo_turned");
    Run("up 0");

    float angle = std::abs(dynamo->PointerAngle());
    Wait(0.5);
    // Half a second at 30 degrees a second takes off 15: 40 becomes 25, while 10 stops at 0.
    EXPECT_NEAR(std::abs(dynamo->PointerAngle()), std::max(0.0f, angle - 15.0f), 1.0f) << "back at 30 degrees a second";
    Wait(2);
    EXPECT_EQ(dynamo->PointerAngle(), 0.0f);

    // Taken once the wheel is at rest, as the colour the tube should move towards.
    Color32 potion = dynamo->GetBodyColor();
    TestTubeItem* tube = Tube("test_tube_mint");
    Color32 mint = tube->LiquidColor();
    engine::Node* outlet = dynamo->Model()->Find("WaterOutlet");
    glm::vec3 tap = outlet->Position();
    Run("drag test_tube_mint " + At(tap.x, tap.y - 0.9f) + " 1.0");
    EXPECT_GT(tube->FillAmount(), 0.9f) << "held under the tap it fills";
    EXPECT_LT(Distance(tube->LiquidColor(), potion), Distance(mint, potion)) << "with the potion's colour";
    Picture("dynamo_filled_tube");
}
