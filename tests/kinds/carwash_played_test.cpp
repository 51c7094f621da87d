/*
 * Plays the car wash with a simulated finger: tyres, paint, brushes, dryer, hose, lift, hand tools
 * and the sky. The fixture registers the kinds with the item factory, and its helpers press an
 * item, steer it by its foot and read colours or sprites off the model. A typical test acts,
 * checks the state and the moving nodes at chosen moments, then calls `Open` again to see what was
 * kept. Items and nodes belong to the place as built, so they must be fetched again after each
 * `Open`. A second fixture pairs kinds with the wrong drawings to show that they cope without
 * their parts.
 */
#include <fmt/format.h>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/events/base_event.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "kind_playtest.h"
#include "kinds/unselected/carwash/car_brush_item.h"
#include "kinds/unselected/carwash/car_item.h"
#include "kinds/unselected/carwash/car_spray_item.h"
#include "kinds/unselected/carwash/car_tool_item.h"
#include "kinds/unselected/carwash/dryer_item.h"
#include "kinds/unselected/carwash/lift_item.h"
#include "kinds/unselected/carwash/tyre_item.h"
#include "kinds/unselected/carwash/water_pipe_item.h"
#include "kinds/unselected/carwash/waxing_machine_item.h"
#include "kinds/unselected/sky/star_item.h"
#include "kinds/unselected/sky/sun_item.h"
#include "scene/play/item_factory.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Xy;

// The car wash of the fixture place 2 under a real finger, with the factory given the rows of its kinds, and after a
// restart of the game.
namespace {

constexpr int CAR_WASH = 2;

// The resources are chosen in the constructor, which runs before the test body opens a place.
struct CarWashPlayed : KindPlaytest {
    CarWashPlayed() { resources = MENDWELL_FIXTURE_RESOURCES; }

    // Held as a member, so the rows are there for the whole test, and places reopened within it
    // are built with the same kinds.
    ItemFactory::ExtraRows rows{{
        {ItemScriptTypeConst::CAR, ItemFactory::Make<CarItem>},
        {ItemScriptTypeConst::TYRE, ItemFactory::Make<TyreItem>},
        {ItemScriptTypeConst::CAR_SPARY, ItemFactory::Make<CarSprayItem>},
        {ItemScriptTypeConst::CAR_BRUSH, ItemFactory::Make<CarBrushItem>},
        {ItemScriptTypeConst::DRYER, ItemFactory::Make<DryerItem>},
        {ItemScriptTypeConst::WATER_PIPE, ItemFactory::Make<WaterPipeItem>},
        {ItemScriptTypeConst::WAXING_MACHINE, ItemFactory::Make<WaxingMachineItem>},
        {ItemScriptTypeConst::CAR_TOOL, ItemFactory::Make<CarToolItem>},
        {ItemScriptTypeConst::LIFT, ItemFactory::Make<LiftItem>},
        {ItemScriptTypeConst::SUN, ItemFactory::Make<SunItem>},
        {ItemScriptTypeConst::STAR, ItemFactory::Make<StarItem>},
    }};

    // The node must carry a collider; there is no check for one, so this suits wheels and paint
    // zones but not every node of a model.
    static glm::vec2 Centre(const engine::Node* node) { return node->GetComponent<engine::Collider>()->WorldCentre(); }

    // The paint is read from the sprite of the zone's first child. Rounding matters: a byte such
    // as 123 kept as a float may come back as 122.99999, which a plain cast would turn into 122.
    // Alpha is set to 255 and so takes no part in comparisons.
    static Color32 Painted(const engine::Node* zone) {
        const engine::Color c = zone->Child(0)->GetComponent<engine::SpriteRenderer>()->color;
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }

    // The pointer serves only to tell whether two wheels share a picture, and means nothing once
    // the place has been rebuilt.
    static const engine::Sprite* TyrePicture(const engine::Node* wheel) {
        return wheel->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }

    /// Puts finger 0, which holds `item`, where the item's foot comes to `foot`, and waits for it to get there.
    void HoldFootAt(BaseItem* item, glm::vec2 foot) {
        // The item trails the finger and is held at some distance from its foot, so the finger is
        // moved by what is still missing instead of straight to `foot`. If the first move leaves
        // the item 0.1 short, the second adds that 0.1. `Press` must come first, since `finger`
        // has to be the finger's true position.
        for (int step = 0; step < 3; ++step) {
            glm::vec2 off = foot - glm::vec2(item->GetNode()->Position());
            finger += off;
            Run("move 0 " + Xy(finger));
            Run("wait 0.4");
        }
    }

    // Leaves finger 0 down on the middle of the item's collider. The test has to send `up 0`
    // itself before the next press.
    void Press(BaseItem* item) {
        finger = item->Coll()->WorldCentre();
        Run("down 0 " + Xy(finger));
    }

    // Kept up to date by `Press` and `HoldFootAt` only. Tests that send `move 0` themselves leave
    // it alone, so their offsets count from the point of the press.
    glm::vec2 finger{0.0f};
};

}  // namespace

TEST_F(CarWashPlayed, ATyreDroppedOnAWheelIsFittedTheOldOnePopsOffAndBothStaySoAfterARestart) {
    Open(CAR_WASH);
    auto* car = Item<CarItem>("carwash_car");
    ASSERT_TRUE(car && Item<TyreItem>("carwash_tyre_2"));
    EXPECT_EQ(car->LeftTyreId(), 1);
    EXPECT_EQ(car->RightTyreId(), 1);
    // Kept as the mark of the old tyre: a wheel whose sprite differs from it has been changed.
    const engine::Sprite* grey = TyrePicture(car->LeftWheel());
    ASSERT_NE(grey, nullptr) << "the wheels show the tyre of the car's record";
    // Dropped on the floor, a tyre is only set down there.
    Run("camera 16");
    glm::vec2 floor(13.6f, 3.0f);
    Run(fmt::format("drag carwash_tyre_2 {} 0.5", At(floor)));
    Run("wait 1");
    BaseItem* loose = Scene::Get().GetItemById("carwash_tyre_2");
    ASSERT_TRUE(loose);
    EXPECT_NEAR(loose->GetNode()->Position().x, floor.x, 0.3f);
    // Let go at a height of 3, the tyre comes down to the level the car stands on, and the car's
    // wheels are untouched.
    EXPECT_NEAR(loose->GetNode()->Position().y, car->GetNode()->Position().y, 0.3f);
    EXPECT_EQ(car->LeftTyreId(), 1);

    Run("camera 8.2");
    Picture("carwash_before");
    Sounds();
    // No wait follows this drag: the fitting, both sounds and the removal of the used tyre are
    // expected as soon as the finger lets go.
    Run(fmt::format("drag carwash_tyre_2 {} 0.5", At(Centre(car->LeftWheel()))));
    auto sounds = Sounds();
    EXPECT_EQ(car->LeftTyreId(), 2);
    EXPECT_EQ(car->RightTyreId(), 1);
    EXPECT_NE(TyrePicture(car->LeftWheel()), grey) << "the left wheel shows the sunny tyre";
    EXPECT_EQ(TyrePicture(car->RightWheel()), grey);
    EXPECT_TRUE(Heard(sounds, "sound_explode"));
    EXPECT_TRUE(Heard(sounds, "sound_embed"));
    EXPECT_EQ(Scene::Get().GetItemById("carwash_tyre_2"), nullptr) << "the fitted tyre is used up";
    // The popped tyre is a new item in the scene. Its id ends in 1, the number the left wheel
    // carried until now.
    auto* old = Item<TyreItem>("carwash_tyre_1");
    ASSERT_TRUE(old) << "the grey tyre pops off";
    Run("wait 1.5");
    EXPECT_NEAR(old->GetNode()->Position().x, car->LeftWheel()->Position().x, 0.3f) << "below the wheel";
    EXPECT_NEAR(old->GetNode()->Position().y, car->GetNode()->Position().y, 0.3f) << "on the floor";
    Picture("carwash_tyre_fitted");

    // Driven about, the car hums and its wheels turn.
    float before = car->LeftWheel()->Rotation();
    // The car is taken by the middle of its collider and drawn two units to the right, far enough
    // for the wheels to have turned visibly. Both must show the same angle.
    Run(fmt::format("drag carwash_car {} 0.3", At(glm::vec2(car->Coll()->WorldCentre()) + glm::vec2(2.0f, 0.0f))));
    EXPECT_TRUE(Heard(Sounds(), "sound_car_1"));
    EXPECT_NE(car->LeftWheel()->Rotation(), before);
    EXPECT_EQ(car->LeftWheel()->Rotation(), car->RightWheel()->Rotation());

    Open(CAR_WASH);
    car = Item<CarItem>("carwash_car");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->LeftTyreId(), 2);
    EXPECT_EQ(car->RightTyreId(), 1);
    // The wheels are compared with each other here and not with `grey`, which came from the place
    // before the restart.
    EXPECT_NE(TyrePicture(car->LeftWheel()), TyrePicture(car->RightWheel()));
    EXPECT_TRUE(Item<TyreItem>("carwash_tyre_1"));
    EXPECT_EQ(Scene::Get().GetItemById("carwash_tyre_2"), nullptr);
}

TEST_F(CarWashPlayed, TheSprayTurnsAZoneTowardsItsColourInThreeSecondsAndTheColourIsKept) {
    Open(CAR_WASH);
    auto* car = Item<CarItem>("carwash_car");
    auto* spray = Item<CarSprayItem>("carwash_spray");
    ASSERT_TRUE(car && spray);
    // From coral to sky, red falls from 255 to 109 and blue rises from 114 to 245. A half-done
    // blend therefore lies strictly between them in both channels, with red near 182.
    const Color32 coral{0xFF, 0x7B, 0x72, 255}, sky{0x6D, 0xBC, 0xF5, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(Painted(car->Zone1()), coral) << "the body takes the record's colour";
    EXPECT_EQ(car->GetColor(car->Zone2()), white);
    // The paint reaches a box to the left of the can's nozzle: the can stands right of the body, a little low, so
    // that the paint misses the roof.
    glm::vec2 aim = Centre(car->Zone1()) + glm::vec2(1.5f, -1.17f - 0.1f);
    // The can is first brought from its place near 16 to the floor at 13.6. From there the finger
    // can take it with the car in view.
    Run("camera 16");
    Run("drag carwash_spray 13.6,3 0.5");
    Run("camera 8.2");
    Press(spray);
    HoldFootAt(spray, aim - glm::vec2(0.0f, 1.2f));  // from below, so that the paint passes no zone on its way
    EXPECT_EQ(spray->Target(), nullptr);
    HoldFootAt(spray, aim);
    EXPECT_EQ(spray->Target(), car);
    // The steps of `HoldFootAt` last 1.2 seconds, and part of that may already be painting time.
    // With 0.6 more the total stays at 1.8 or below, short of the three seconds a full blend
    // needs.
    Run("wait 0.6");
    Color32 part = Painted(car->Zone1());
    EXPECT_LT(part.r, coral.r);
    EXPECT_GT(part.r, sky.r);
    EXPECT_GT(part.b, coral.b);
    EXPECT_LT(part.b, sky.b);
    Picture("carwash_spraying");

    // Taken away, the zone keeps its shade; brought back, the blend starts again from there and ends on the paint.
    HoldFootAt(spray, aim - glm::vec2(0.0f, 1.2f));
    EXPECT_EQ(spray->Target(), nullptr);
    Color32 left = Painted(car->Zone1());
    // The finger is still down during this wait, so it shows that holding the can is not enough to
    // paint: the zone has to be within reach.
    Run("wait 0.5");
    EXPECT_EQ(Painted(car->Zone1()), left);
    HoldFootAt(spray, aim);
    // A blend that starts again takes its full three seconds, however far the zone had come
    // before, so the whole time is waited once more.
    Run("wait 3");
    Run("up 0");
    EXPECT_EQ(Painted(car->Zone1()), sky);
    EXPECT_EQ(car->GetColor(car->Zone2()), white) << "the roof was not in the paint";

    Open(CAR_WASH);
    car = Item<CarItem>("carwash_car");
    spray = Item<CarSprayItem>("carwash_spray");
    ASSERT_TRUE(car && spray);
    EXPECT_EQ(Painted(car->Zone1()), sky);
    EXPECT_EQ(car->GetColor(car->Zone2()), white);

    // The car taken away under the paint leaves the can pointing at nothing, and the can goes on.
    Run("camera 8.2");
    // The finger stays down from here until after the car is removed, so the can is in use when
    // its target goes. `car` must not be followed after the removal event.
    Press(spray);
    HoldFootAt(spray, Centre(car->Zone2()) + glm::vec2(1.5f, -1.17f));
    EXPECT_EQ(spray->Target(), car);
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(car->Index())));
    Run("wait 0.5");
    EXPECT_EQ(spray->Target(), nullptr);
    Run("up 0");
}

TEST_F(CarWashPlayed, TheBrushArchRisesRollsAndSinksOnlyOnceStillAndSparklesTheCarUnderIt) {
    Open(CAR_WASH);
    auto* arch = Item<CarBrushItem>("carwash_brush");
    ASSERT_TRUE(arch);
    engine::Node* brush = arch->Model()->Find("Brush");
    EXPECT_EQ(arch->GetState(), CarBrushItem::State::Down);
    EXPECT_FLOAT_EQ(brush->LocalPosition().y, CarBrushItem::DOWN_Y);
    Look(arch);
    const std::string rail = "3,3";  // the arch's rail beside the car
    Sounds();
    Run("tap " + rail);
    EXPECT_EQ(arch->GetAnim(), CarBrushItem::Anim::Up);
    EXPECT_TRUE(Heard(Sounds(), "sound_car_brush_1"));
    Run("tap " + rail);
    EXPECT_EQ(arch->GetAnim(), CarBrushItem::Anim::Up) << "a tap while the brushes move changes nothing";
    // The state names where the arch is heading and changes at the tap, while `GetAnim` tells of
    // the movement still under way. That is why `UpStatic` is already seen during the rise.
    EXPECT_EQ(arch->GetState(), CarBrushItem::State::UpStatic);
    Run("wait 1.2");
    EXPECT_EQ(arch->GetAnim(), CarBrushItem::Anim::Static);
    EXPECT_FLOAT_EQ(brush->LocalPosition().y, CarBrushItem::UP_Y);

    Run("tap " + rail);
    EXPECT_EQ(arch->GetState(), CarBrushItem::State::UpRoll);
    EXPECT_TRUE(arch->Foam());
    EXPECT_TRUE(Heard(Sounds(), "sound_car_brush_2"));
    // The brushes gather speed gradually; 2.2 seconds are enough to reach the maximum.
    Run("wait 2.2");
    EXPECT_FLOAT_EQ(arch->Speed(), CarBrushItem::MAX_SPEED);
    float ball = brush->Child(0)->Rotation();
    Run("wait 0.1");
    EXPECT_NE(brush->Child(0)->Rotation(), ball) << "the brushes roll";
    Picture("carwash_brushes_rolling");

    Open(CAR_WASH);
    arch = Item<CarBrushItem>("carwash_brush");
    ASSERT_TRUE(arch);
    brush = arch->Model()->Find("Brush");
    EXPECT_EQ(arch->GetState(), CarBrushItem::State::UpRoll);
    // Checked without any wait: a rolling arch is rebuilt with its brushes already raised, and
    // does not rise again.
    EXPECT_FLOAT_EQ(brush->LocalPosition().y, CarBrushItem::UP_Y);
    EXPECT_TRUE(arch->Foam());
    Look(arch);
    // The brushes get the time they needed for full speed before, so that the run-down timed below
    // starts from the top.
    Run("wait 2.2");

    // Switched off, the brushes stay up until they have run down, then sink, and the car under them sparkles.
    Run("tap " + rail);
    EXPECT_EQ(arch->GetState(), CarBrushItem::State::Down);
    Sounds();
    // Two readings bracket the moment of standstill. After 1.5 seconds the brushes still turn and
    // stay up; at 2.5 they have stopped and begun to sink. The sparkle is not heard yet, because
    // it waits for the end of the descent.
    Run("wait 1.5");
    EXPECT_GT(arch->Speed(), 0);
    EXPECT_FLOAT_EQ(brush->LocalPosition().y, CarBrushItem::UP_Y);
    Run("wait 1");
    EXPECT_FLOAT_EQ(arch->Speed(), 0);
    EXPECT_EQ(arch->GetAnim(), CarBrushItem::Anim::Down);
    EXPECT_FALSE(Heard(Sounds(), "sound_blink"));
    Run("wait 1.2");
    EXPECT_EQ(arch->GetAnim(), CarBrushItem::Anim::Static);
    EXPECT_FLOAT_EQ(brush->LocalPosition().y, CarBrushItem::DOWN_Y);
    EXPECT_TRUE(Heard(Sounds(), "sound_blink")) << "the car under the arch is clean";

    Open(CAR_WASH);
    arch = Item<CarBrushItem>("carwash_brush");
    ASSERT_TRUE(arch);
    EXPECT_EQ(arch->GetState(), CarBrushItem::State::Down);
    EXPECT_FALSE(arch->Foam());
}

TEST_F(CarWashPlayed, TheDryerOpensRisesBlowsAndSinksUnderItsCoverInTurnAndStaysAsLeft) {
    Open(CAR_WASH);
    auto* dryer = Item<DryerItem>("carwash_dryer");
    ASSERT_TRUE(dryer);
    // Cover, first dryer and nozzle are reached by name and child order, so a model with its
    // children in another order would break these checks. They are looked up again after the
    // restart for the rebuilt dryer.
    engine::Node* cover = dryer->Model()->Find("Cover");
    engine::Node* first = dryer->Model()->Find("Dryers")->Child(0);
    engine::Node* nozzle = first->Child(0);
    EXPECT_FLOAT_EQ(cover->LocalPosition().x, DryerItem::COVER_CLOSE_X);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, DryerItem::DOWN_Y);
    Look(dryer);
    Sounds();
    Run("tap carwash_dryer");
    EXPECT_EQ(dryer->GetAnim(), DryerItem::Anim::Up);
    EXPECT_TRUE(Heard(Sounds(), "sound_dryer_open"));
    Run("wait 0.5");
    EXPECT_LT(cover->LocalPosition().x, DryerItem::COVER_CLOSE_X) << "the cover slides first";
    EXPECT_FLOAT_EQ(first->LocalPosition().y, DryerItem::DOWN_Y);
    Run("tap carwash_dryer");
    EXPECT_EQ(dryer->GetState(), DryerItem::State::UpStatic) << "a tap while it moves changes nothing";
    // With the half second above this makes two seconds, which cover the sliding of the cover and
    // then the rise of the dryers.
    Run("wait 1.5");
    EXPECT_EQ(dryer->GetAnim(), DryerItem::Anim::Static);
    EXPECT_FLOAT_EQ(cover->LocalPosition().x, DryerItem::COVER_OPEN_X);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, DryerItem::UP_Y);

    Run("tap carwash_dryer");
    EXPECT_EQ(dryer->GetState(), DryerItem::State::UpLaunch);
    EXPECT_TRUE(dryer->Wind());
    EXPECT_TRUE(Heard(Sounds(), "sound_car_dryer"));
    // The nozzles turn quickly: 0.3 seconds are enough to reach the blowing angle, and the same is
    // allowed for turning back.
    Run("wait 0.3");
    EXPECT_FLOAT_EQ(nozzle->Rotation(), DryerItem::LAUNCH_ANGLE);
    Picture("carwash_dryer_blowing");

    Open(CAR_WASH);
    dryer = Item<DryerItem>("carwash_dryer");
    ASSERT_TRUE(dryer);
    cover = dryer->Model()->Find("Cover");
    first = dryer->Model()->Find("Dryers")->Child(0);
    nozzle = first->Child(0);
    EXPECT_EQ(dryer->GetState(), DryerItem::State::UpLaunch);
    // Blowing, the open cover and the nozzle angle are in place directly after the rebuild, with
    // no opening movement to wait for.
    EXPECT_FLOAT_EQ(nozzle->Rotation(), DryerItem::LAUNCH_ANGLE);
    EXPECT_FLOAT_EQ(cover->LocalPosition().x, DryerItem::COVER_OPEN_X);
    EXPECT_TRUE(dryer->Wind());

    // Off: the nozzles turn back, the dryers sink, and the cover closes over them.
    Look(dryer);
    Sounds();
    Run("tap carwash_dryer");
    EXPECT_TRUE(Heard(Sounds(), "sound_dryer_close"));
    Run("wait 0.3");
    EXPECT_FLOAT_EQ(nozzle->Rotation(), DryerItem::NORMAL_ANGLE);
    // The cover must still be open at this point, because the dryers have yet to sink. Closing
    // runs in the reverse order of opening, and the two seconds below finish it.
    EXPECT_FLOAT_EQ(cover->LocalPosition().x, DryerItem::COVER_OPEN_X);
    Run("wait 2");
    EXPECT_EQ(dryer->GetAnim(), DryerItem::Anim::Static);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, DryerItem::DOWN_Y);
    EXPECT_FLOAT_EQ(cover->LocalPosition().x, DryerItem::COVER_CLOSE_X);

    Open(CAR_WASH);
    EXPECT_EQ(Item<DryerItem>("carwash_dryer")->GetState(), DryerItem::State::Down);
}

TEST_F(CarWashPlayed, TheHoseFollowsTheFingerInsideItsBoxAndHangsWhereLeft) {
    Open(CAR_WASH);
    auto* hose = Item<WaterPipeItem>("carwash_water_pipe");
    ASSERT_TRUE(hose);
    // Remembered to show that only the model moves within its box, while the item's own node stays
    // put.
    glm::vec3 stands = hose->GetNode()->Position();
    Look(hose);
    Sounds();
    Press(hose);
    Run("wait 0.2");
    EXPECT_TRUE(Heard(Sounds(), "sound_car_water"));
    // The expected height of 7.8 follows from a resting height of 8.2 less the 0.4 the finger goes
    // down; sideways the model starts at 0.
    Run("move 0 " + Xy(finger + glm::vec2(-1.0f, -0.4f)));
    EXPECT_NEAR(hose->Model()->LocalPosition().x, -1.0f, 0.01f);
    EXPECT_NEAR(hose->Model()->LocalPosition().y, 7.8f, 0.01f);
    Picture("carwash_hose");
    // Counted from the press and not from the last move, because `finger` has not changed. Five
    // left and three up go beyond the box, so the hose stops at its upper left corner.
    Run("move 0 " + Xy(finger + glm::vec2(-5.0f, 3.0f)));
    Run("up 0");
    EXPECT_FLOAT_EQ(hose->Model()->LocalPosition().x, WaterPipeItem::minX);
    EXPECT_FLOAT_EQ(hose->Model()->LocalPosition().y, WaterPipeItem::maxY);
    EXPECT_EQ(hose->GetNode()->Position(), stands) << "the hose's stand stays";
    Run("camera 8");  // the nozzle up in the left corner would be under the screen's buttons
    Press(hose);
    // From the upper left corner, nine right and five down overshoot the opposite one, so both
    // coordinates end on their other limits.
    Run("move 0 " + Xy(finger + glm::vec2(9.0f, -5.0f)));
    Run("up 0");
    EXPECT_FLOAT_EQ(hose->Model()->LocalPosition().x, WaterPipeItem::maxX);
    EXPECT_FLOAT_EQ(hose->Model()->LocalPosition().y, WaterPipeItem::minY);

    Open(CAR_WASH);
    hose = Item<WaterPipeItem>("carwash_water_pipe");
    ASSERT_TRUE(hose);
    EXPECT_FLOAT_EQ(hose->Model()->LocalPosition().x, WaterPipeItem::maxX);
    EXPECT_FLOAT_EQ(hose->Model()->LocalPosition().y, WaterPipeItem::minY);
}

TEST_F(CarWashPlayed, TheLiftStepsUpTwiceAndDownAgainWithItsSpringsAndKeepsItsHeight) {
    // Declared ahead of the lambda, which captures it by reference; after each reopening the new
    // pointer is assigned here and the checks follow it.
    LiftItem* lift = nullptr;
    auto standsAt = [&](LiftItem::State state, float height) {
        EXPECT_EQ(lift->GetState(), state);
        EXPECT_EQ(lift->GetAnim(), LiftItem::Anim::Static);
        EXPECT_FLOAT_EQ(lift->Model()->Find("Lift")->LocalPosition().y, height);
        EXPECT_FLOAT_EQ(lift->Model()->Find("Platform")->LocalPosition().y, height)
            << "the platform goes with the deck";
        // The springs stretch with the deck at a third of its height: at a height of 1.5 they
        // would be 1 + 1.5 / 3 = 1.5 times their length.
        EXPECT_FLOAT_EQ(lift->Model()->Find("Spring1")->LocalScale().y, 1 + height / 3);
        EXPECT_FLOAT_EQ(lift->Model()->Find("Spring2")->LocalScale().y, 1 + height / 3);
    };
    Open(CAR_WASH);
    lift = Item<LiftItem>("carwash_lift");
    auto* car = Item<CarItem>("carwash_car");
    ASSERT_TRUE(lift && car);
    Run("camera 11");
    Run("drag carwash_car 16,5 0.5");
    Run("wait 1");
    ASSERT_EQ(car->ParentItem(), lift) << "the car is driven onto the deck";
    // Measured with the deck down, this is the base for the later checks: the car has to stand
    // exactly the deck's height above it.
    float parked = car->GetNode()->Position().y;
    Look(lift);
    Sounds();
    Run("tap carwash_lift");
    EXPECT_TRUE(Heard(Sounds(), "sound_car_lift"));
    // A tenth of a second catches the deck between two levels, so that the next tap falls into the
    // movement.
    Run("wait 0.1");
    EXPECT_GT(lift->CurY(), LiftItem::HEIGHT_0);
    EXPECT_LT(lift->CurY(), LiftItem::HEIGHT_1);
    Run("tap carwash_lift");
    Run("wait 0.3");
    standsAt(LiftItem::State::Height1, LiftItem::HEIGHT_1);  // the tap while it moved changed nothing
    Run("tap carwash_lift");
    Run("wait 0.5");
    standsAt(LiftItem::State::Height2, LiftItem::HEIGHT_2);
    EXPECT_NEAR(car->GetNode()->Position().y, parked + LiftItem::HEIGHT_2, 0.001f) << "the car rides up with it";
    Picture("carwash_lift_up");

    Open(CAR_WASH);
    lift = Item<LiftItem>("carwash_lift");
    car = Item<CarItem>("carwash_car");
    ASSERT_TRUE(lift && car);
    // Deck, springs and car are checked at once after the rebuild: the lift is restored at its
    // height and the car on top of it.
    standsAt(LiftItem::State::Height2, LiftItem::HEIGHT_2);
    EXPECT_NEAR(car->GetNode()->Position().y, parked + LiftItem::HEIGHT_2, 0.001f);
    Look(lift);
    Run("tap carwash_lift");
    // From the upper level the lift goes down both steps in one movement, so it gets more time
    // than a single step up.
    Run("wait 0.8");
    standsAt(LiftItem::State::Height0, LiftItem::HEIGHT_0);
    EXPECT_NEAR(car->GetNode()->Position().y, parked, 0.001f);
    Open(CAR_WASH);
    lift = Item<LiftItem>("carwash_lift");
    ASSERT_TRUE(lift);
    standsAt(LiftItem::State::Height0, LiftItem::HEIGHT_0);
}

TEST_F(CarWashPlayed, ThePolisherShakesAndTheSpannerRocksOnlyWhileHeld) {
    Open(CAR_WASH);
    auto* waxer = Item<WaxingMachineItem>("carwash_waxer");
    auto* spanner = Item<CarToolItem>("carwash_spanner");
    ASSERT_TRUE(waxer && spanner);
    Look(waxer);
    glm::vec3 rest = waxer->Model()->LocalPosition();
    Sounds();
    Press(waxer);
    EXPECT_EQ(waxer->GetAnim(), WaxingMachineItem::Anim::Shake);
    EXPECT_TRUE(Heard(Sounds(), "sound_car_clean"));
    // The bound alone would also hold for a polisher that never moved, so at least one frame must
    // find it away from its resting place.
    bool strayed = false;
    for (int frame = 0; frame < 10; ++frame) {
        Run("wait 0.02");
        glm::vec3 at = waxer->Model()->LocalPosition();
        strayed = strayed || at != rest;
        EXPECT_LE(std::abs(at.x - rest.x), WaxingMachineItem::SHAKE + 1e-5f);
        EXPECT_LE(std::abs(at.y - rest.y), WaxingMachineItem::SHAKE + 1e-5f);
    }
    EXPECT_TRUE(strayed);
    Run("up 0");
    EXPECT_EQ(waxer->GetAnim(), WaxingMachineItem::Anim::Static);
    EXPECT_EQ(glm::vec2(waxer->Model()->LocalPosition()), glm::vec2(rest));

    engine::Node* tool = spanner->Model()->Find("Tool");
    Press(spanner);
    Run("move 0 " + Xy(finger + glm::vec2(-1.0f, 0.5f)));
    // The largest swing over 30 waits of 0.02 seconds, 0.6 in all. Taking the absolute value makes
    // a swing to either side count.
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Run("wait 0.02");
        widest = std::max(widest, std::abs(tool->LocalRotation()));
    }
    EXPECT_NEAR(widest, CarToolItem::ROCK_ANGLE, 1.0f) << "it rocks out to either end";
    Run("up 0");
    EXPECT_FLOAT_EQ(tool->LocalRotation(), 0);
}

TEST_F(CarWashPlayed, TheSunTurnsToTheMoonInFourSecondsOnlyWhenAskedAndTheNightIsKept) {
    // Records the sky's two events in the order they arrive, so the test can check both their
    // values and how often they were sent.
    struct Listener {
        std::vector<bool> states;
        std::vector<float> lights;
        void State(const BaseEvent& evt) { states.push_back(*evt.Parameter<bool>()); }
        void Light(const BaseEvent& evt) { lights.push_back(*evt.Parameter<float>()); }
    } heard;
    // The handlers keep the address of `heard`, so they are unbound at the end of the test while
    // it still exists.
    auto onState = EventObjectHandler::Of<&Listener::State>(&heard);
    auto onLight = EventObjectHandler::Of<&Listener::Light>(&heard);
    GlobalEventSystem::Bind(GameEvent::CHANGE_SUN_STATE, onState);
    GlobalEventSystem::Bind(GameEvent::CHANGE_SUN_LIGHT, onLight);

    Open(CAR_WASH);
    auto* sky = Item<SunItem>("carwash_sun");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->GetState(), SunItem::State::Sun);
    EXPECT_TRUE(Shown(sky, "Sun"));
    EXPECT_FALSE(Shown(sky, "Moon")) << "the moon below the pivot is hidden by day";
    Run("camera 7");
    Run("tap carwash_sun");
    Run("wait 0.5");
    EXPECT_EQ(sky->GetAnimState(), SunItem::AnimState::Static) << "no finger turns the sky";

    // Since a tap leaves the sky alone, the change is asked for in code. The state turns to `Moon`
    // at once, and both pictures are shown until the turn is over.
    sky->TriggerTouchUpEvent();
    EXPECT_EQ(sky->GetAnimState(), SunItem::AnimState::Changing);
    EXPECT_EQ(sky->GetState(), SunItem::State::Moon);
    EXPECT_TRUE(Shown(sky, "Sun") && Shown(sky, "Moon"));
    ASSERT_EQ(heard.states, std::vector<bool>{false}) << "night is coming";
    // Half of the four seconds: the progress is near 0.5, the model has gone about 90 of its 180
    // degrees and the daylight is down to about 0.5.
    Run("wait 2");
    sky->TriggerTouchUpEvent();  // a second ask during the turn does not start it again
    EXPECT_NEAR(sky->Percent(), 0.5f, 0.02f);
    EXPECT_NEAR(sky->Model()->LocalRotation(), 90, 2);
    EXPECT_EQ(heard.states.size(), 1u);
    ASSERT_FALSE(heard.lights.empty());
    EXPECT_NEAR(heard.lights.back(), 0.5f, 0.02f) << "the daylight fades as it turns";
    // 2 + 2.1 seconds pass the four of the turn counted from the first request. Had the second one
    // started it anew, the sky would still be changing.
    Run("wait 2.1");
    EXPECT_EQ(sky->GetAnimState(), SunItem::AnimState::Static);
    EXPECT_FLOAT_EQ(sky->Model()->LocalRotation(), 180);
    EXPECT_FALSE(Shown(sky, "Sun"));
    EXPECT_TRUE(Shown(sky, "Moon"));
    EXPECT_FLOAT_EQ(heard.lights.back(), 0);
    Picture("carwash_moon");

    // The width it drifts over is the sky's less a margin on each side; nothing sets it in a place.
    EXPECT_FLOAT_EQ(sky->Width(), 0);
    sky->InitWidth(25);
    EXPECT_FLOAT_EQ(sky->Width(), 25 - 2 * SunItem::startX);
    // Halfway always falls on the middle of the sky, whatever the margin: with a margin of 3 the
    // width is 19, and 3 + 9.5 = 12.5.
    sky->UpdatePosition(0.5f);
    EXPECT_FLOAT_EQ(sky->GetNode()->LocalPosition().x, SunItem::startX + (25 - 2 * SunItem::startX) / 2);
    Run("camera 100");  // the right end of the scroll
    EXPECT_FLOAT_EQ(sky->GetNode()->LocalPosition().x, 25 - SunItem::startX);

    Open(CAR_WASH);
    sky = Item<SunItem>("carwash_sun");
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->GetState(), SunItem::State::Moon);
    EXPECT_FLOAT_EQ(sky->Model()->LocalRotation(), 180);
    EXPECT_FALSE(Shown(sky, "Sun"));
    EXPECT_TRUE(Shown(sky, "Moon"));
    // Cleared so that the comparison below sees only the event of the new turn.
    heard.states.clear();
    sky->PlayChangeAnim();
    EXPECT_EQ(heard.states, std::vector<bool>{true}) << "day is coming";
    Run("wait 4.1");
    EXPECT_EQ(sky->GetState(), SunItem::State::Sun);
    // The turn may end at 360 degrees or at 0, which look the same. The remainder maps both to 0,
    // and 359.995 to -0.005, within the tolerance.
    EXPECT_NEAR(std::remainder(sky->Model()->LocalRotation(), 360.0f), 0, 0.01f);
    EXPECT_TRUE(Shown(sky, "Sun"));
    EXPECT_FALSE(Shown(sky, "Moon"));
    EXPECT_FLOAT_EQ(heard.lights.back(), 1);

    // Gone with its place, the sun no longer hears the camera.
    Run("scene 1");
    Run("camera 12");

    GlobalEventSystem::UnBind(GameEvent::CHANGE_SUN_STATE, onState);
    GlobalEventSystem::UnBind(GameEvent::CHANGE_SUN_LIGHT, onLight);
}

TEST_F(CarWashPlayed, StarsAreScatteredBandByBandInsideTheSkyReusedWhenScatteredAgainAndTwinkle) {
    Open(CAR_WASH);
    auto* stars = Item<StarItem>("carwash_stars");
    ASSERT_TRUE(stars);
    EXPECT_TRUE(stars->BigStars().empty() && stars->SmallStars().empty()) << "nothing scatters them in a place";
    // Counts active stars by adding each flag as 0 or 1.
    auto shown = [](const std::vector<StarData>& list) {
        size_t count = 0;
        for (const StarData& star : list) count += star.transform->ActiveSelf();
        return count;
    };
    size_t most = 0;
    // Widths of two and a cut band, of one cut band, and of five bands.
    for (float width : {12.0f, 3.0f, 25.0f, 3.0f, 12.0f}) {
        // Order matters: the width is set first, since the scattering spreads the stars over it.
        // The widths shrink and grow in turn, so the pool has to hide surplus stars as well as add
        // missing ones.
        stars->InitWidth(width);
        stars->InitStars();
        // Rounded up, so that a cut band at the right edge counts too. With bands 5 wide, a width
        // of 12 gives 12 / 5 = 2.4, hence 3.
        int bands = static_cast<int>(std::ceil(width / StarItem::EACH_WIDTH));
        for (const auto* list : {&stars->BigStars(), &stars->SmallStars()}) {
            // The shown stars come first; the rest of the pool stays hidden.
            size_t count = shown(*list);
            // Stars in use must form an unbroken run at the front of the list, with the hidden
            // ones behind them.
            for (size_t i = 0; i < list->size(); ++i) EXPECT_EQ((*list)[i].transform->ActiveSelf(), i < count);
            for (size_t i = 0; i < count; ++i) {
                glm::vec3 at = (*list)[i].transform->LocalPosition();
                EXPECT_GE(at.x, 0);
                EXPECT_LE(at.x, width) << "no star beyond the sky's edge";
                EXPECT_GE(at.y, StarItem::START_Y);
                EXPECT_LE(at.y, StarItem::END_Y);
            }
        }
        // A band holds at most five small stars and two big ones. The last band may be cut and
        // lose stars, so the lower limit leaves it out: for three bands, between 4 and 15 small
        // stars.
        size_t small = shown(stars->SmallStars());
        EXPECT_LE(small, static_cast<size_t>(5 * bands));
        EXPECT_GE(small, static_cast<size_t>(2 * (bands - 1))) << "every whole band has two small stars or more";
        EXPECT_LE(shown(stars->BigStars()), static_cast<size_t>(2 * bands));
        most = std::max(most, stars->SmallStars().size());
    }
    // Five bands with five small stars each make 25, the most a single scatter can need. A pool
    // that grew with each scatter could pass that.
    EXPECT_LE(most, static_cast<size_t>(25)) << "later scatters reuse the stars made before";

    // A star waits up to twenty seconds, fades out in two, then fades in again after a wait.
    stars->SetStarVisible(true);
    // One second more than the longest wait, so by now some shown star has begun to fade or has
    // already gone out.
    Run("wait 21");
    bool faded = false;
    for (const StarData& star : stars->SmallStars())
        if (star.transform->ActiveSelf()) faded = faded || !star.appear || star.animTime > 0;
    EXPECT_TRUE(faded);
    Run("camera 7");
    Picture("carwash_stars");
    stars->SetStarVisible(false);
    EXPECT_FALSE(stars->Model()->ActiveSelf());
}

namespace {

/// The car wash with every kind on a drawing made for another: each lacks the parts its kind looks for.
struct CarWashMisdrawn : KindPlaytest {
    // Works on the same fixture resources as the tests above, so that only the pairing of kinds
    // and drawings differs.
    CarWashMisdrawn() { resources = MENDWELL_FIXTURE_RESOURCES; }

    // The type on the left still picks the drawing and the id, while the kind on the right is a
    // different one. The item `carwash_waxer` is therefore a `SunItem` here, and `carwash_spanner`
    // a `StarItem`.
    ItemFactory::ExtraRows rows{{
        {ItemScriptTypeConst::DRYER, ItemFactory::Make<CarItem>},
        {ItemScriptTypeConst::STAR, ItemFactory::Make<CarBrushItem>},
        {ItemScriptTypeConst::TYRE, ItemFactory::Make<DryerItem>},
        {ItemScriptTypeConst::CAR_SPARY, ItemFactory::Make<LiftItem>},
        {ItemScriptTypeConst::WAXING_MACHINE, ItemFactory::Make<SunItem>},
        {ItemScriptTypeConst::CAR_TOOL, ItemFactory::Make<StarItem>},
        {ItemScriptTypeConst::CAR, ItemFactory::Make<CarToolItem>},
    }};
};

}  // namespace

TEST_F(CarWashMisdrawn, KindsOnDrawingsWithoutTheirPartsSaySoAndPlayOnWithoutThem) {
    Open(CAR_WASH);
    // Read once, straight after the opening, because the missing parts are reported while the
    // items are built. Each report has the part's name directly after the same prefix, which the
    // search relies on.
    std::string problems = Run("log")["problems"].dump();
    for (const char* part : {"Front", "Brush", "Cover", "Dryers", "Lift", "Spring1", "Sun", "Moon", "Star1", "Tool"})
        EXPECT_NE(problems.find(std::string("未配置") + part), std::string::npos) << part << " is not missed";

    // Every one of them is tapped, carried or asked to do its work, and the place plays on.
    Run("camera 16");
    Run("tap carwash_dryer");
    Run("tap carwash_tyre_2");
    Run("drag carwash_spray 14,3 0.5");
    Run("tap carwash_spray");
    Run("drag carwash_waxer 17,3 0.5");
    Run("drag carwash_spanner 18,3 0.5");
    Run("camera 6");
    Run("drag carwash_car 3,3 0.5");
    // A finger cannot start the turn of the sky or scatter stars, so these two are asked directly.
    // The typed lookup also confirms which kind was built under the id.
    Item<SunItem>("carwash_waxer")->PlayChangeAnim();
    auto* stars = Item<StarItem>("carwash_spanner");
    stars->InitWidth(12);
    stars->InitStars();
    // Longer than the four seconds of the sky's turn, so that the turn runs to its end without a
    // sun or a moon to show.
    Run("wait 5");
    EXPECT_TRUE(stars->BigStars().empty() && stars->SmallStars().empty()) << "no pattern, no stars";

    // After all this use the place must still open again, with the swapped kinds built as before.
    Open(CAR_WASH);
    EXPECT_TRUE(Item<CarToolItem>("carwash_car"));
    EXPECT_TRUE(Item<LiftItem>("carwash_spray"));
}
