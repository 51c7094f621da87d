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

// The car wash of the fixture place 2 under a real finger, with the factory given the rows of its kinds, and after a
// restart of the game.
namespace {

constexpr int CAR_WASH = 2;

struct CarWashPlayed : KindPlaytest {
    CarWashPlayed() { resources = MENDWELL_FIXTURE_RESOURCES; }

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

    bool Heard(const std::vector<std::string>& sounds, const std::string& sound) {
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    void Look(const BaseItem* item) { Run(fmt::format("camera {}", item->GetNode()->Position().x)); }

    /// A world point as a place, and as the x and y of a finger.
    static std::string At(glm::vec2 p) { return fmt::format("{},{}", p.x, p.y); }
    static std::string Xy(glm::vec2 p) { return fmt::format("{} {}", p.x, p.y); }

    static glm::vec2 Centre(const engine::Node* node) { return node->GetComponent<engine::Collider>()->WorldCentre(); }

    static Color32 Shown(const engine::Node* zone) {
        const engine::Color c = zone->Child(0)->GetComponent<engine::SpriteRenderer>()->color;
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), 255};
    }

    static const engine::Sprite* TyrePicture(const engine::Node* wheel) {
        return wheel->GetComponent<engine::SpriteRenderer>()->sprite.get();
    }

    /// Puts finger 0, which holds `item`, where the item's foot comes to `foot`, and waits for it to get there.
    void HoldFootAt(BaseItem* item, glm::vec2 foot) {
        for (int step = 0; step < 3; ++step) {
            glm::vec2 off = foot - glm::vec2(item->GetNode()->Position());
            finger += off;
            Run("move 0 " + Xy(finger));
            Run("wait 0.4");
        }
    }

    void Press(BaseItem* item) {
        finger = item->Coll()->WorldCentre();
        Run("down 0 " + Xy(finger));
    }

    glm::vec2 finger{0.0f};
};

}  // namespace

TEST_F(CarWashPlayed, ATyreDroppedOnAWheelIsFittedTheOldOnePopsOffAndBothStaySoAfterARestart) {
    Open(CAR_WASH);
    auto* car = Item<CarItem>("carwash_car");
    ASSERT_TRUE(car && Item<TyreItem>("carwash_tyre_2"));
    EXPECT_EQ(car->LeftTyreId(), 1);
    EXPECT_EQ(car->RightTyreId(), 1);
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
    EXPECT_NEAR(loose->GetNode()->Position().y, car->GetNode()->Position().y, 0.3f);
    EXPECT_EQ(car->LeftTyreId(), 1);

    Run("camera 8.2");
    Picture("carwash_before");
    Sounds();
    Run(fmt::format("drag carwash_tyre_2 {} 0.5", At(Centre(car->LeftWheel()))));
    auto sounds = Sounds();
    EXPECT_EQ(car->LeftTyreId(), 2);
    EXPECT_EQ(car->RightTyreId(), 1);
    EXPECT_NE(TyrePicture(car->LeftWheel()), grey) << "the left wheel shows the sunny tyre";
    EXPECT_EQ(TyrePicture(car->RightWheel()), grey);
    EXPECT_TRUE(Heard(sounds, "sound_explode"));
    EXPECT_TRUE(Heard(sounds, "sound_embed"));
    EXPECT_EQ(Scene::Get().GetItemById("carwash_tyre_2"), nullptr) << "the fitted tyre is used up";
    auto* old = Item<TyreItem>("carwash_tyre_1");
    ASSERT_TRUE(old) << "the grey tyre pops off";
    Run("wait 1.5");
    EXPECT_NEAR(old->GetNode()->Position().x, car->LeftWheel()->Position().x, 0.3f) << "below the wheel";
    EXPECT_NEAR(old->GetNode()->Position().y, car->GetNode()->Position().y, 0.3f) << "on the floor";
    Picture("carwash_tyre_fitted");

    // Driven about, the car hums and its wheels turn.
    float before = car->LeftWheel()->Rotation();
    Run(fmt::format("drag carwash_car {} 0.3", At(glm::vec2(car->Coll()->WorldCentre()) + glm::vec2(2.0f, 0.0f))));
    EXPECT_TRUE(Heard(Sounds(), "sound_car_1"));
    EXPECT_NE(car->LeftWheel()->Rotation(), before);
    EXPECT_EQ(car->LeftWheel()->Rotation(), car->RightWheel()->Rotation());

    Open(CAR_WASH);
    car = Item<CarItem>("carwash_car");
    ASSERT_TRUE(car);
    EXPECT_EQ(car->LeftTyreId(), 2);
    EXPECT_EQ(car->RightTyreId(), 1);
    EXPECT_NE(TyrePicture(car->LeftWheel()), TyrePicture(car->RightWheel()));
    EXPECT_TRUE(Item<TyreItem>("carwash_tyre_1"));
    EXPECT_EQ(Scene::Get().GetItemById("carwash_tyre_2"), nullptr);
}

TEST_F(CarWashPlayed, TheSprayTurnsAZoneTowardsItsColourInThreeSecondsAndTheColourIsKept) {
    Open(CAR_WASH);
    auto* car = Item<CarItem>("carwash_car");
    auto* spray = Item<CarSprayItem>("carwash_spray");
    ASSERT_TRUE(car && spray);
    const Color32 coral{0xFF, 0x7B, 0x72, 255}, sky{0x6D, 0xBC, 0xF5, 255}, white{255, 255, 255, 255};
    EXPECT_EQ(Shown(car->Zone1()), coral) << "the body takes the record's colour";
    EXPECT_EQ(car->GetColor(car->Zone2()), white);
    // The paint reaches a box to the left of the can's nozzle: the can stands right of the body, a little low, so
    // that the paint misses the roof.
    glm::vec2 aim = Centre(car->Zone1()) + glm::vec2(1.5f, -1.17f - 0.1f);
    Run("camera 16");
    Run("drag carwash_spray 13.6,3 0.5");
    Run("camera 8.2");
    Press(spray);
    HoldFootAt(spray, aim - glm::vec2(0.0f, 1.2f));  // from below, so that the paint passes no zone on its way
    EXPECT_EQ(spray->Target(), nullptr);
    HoldFootAt(spray, aim);
    EXPECT_EQ(spray->Target(), car);
    Run("wait 0.6");
    Color32 part = Shown(car->Zone1());
    EXPECT_LT(part.r, coral.r);
    EXPECT_GT(part.r, sky.r);
    EXPECT_GT(part.b, coral.b);
    EXPECT_LT(part.b, sky.b);
    Picture("carwash_spraying");

    // Taken away, the zone keeps its shade; brought back, the blend starts again from there and ends on the paint.
    HoldFootAt(spray, aim - glm::vec2(0.0f, 1.2f));
    EXPECT_EQ(spray->Target(), nullptr);
    Color32 left = Shown(car->Zone1());
    Run("wait 0.5");
    EXPECT_EQ(Shown(car->Zone1()), left);
    HoldFootAt(spray, aim);
    Run("wait 3");
    Run("up 0");
    EXPECT_EQ(Shown(car->Zone1()), sky);
    EXPECT_EQ(car->GetColor(car->Zone2()), white) << "the roof was not in the paint";

    Open(CAR_WASH);
    car = Item<CarItem>("carwash_car");
    spray = Item<CarSprayItem>("carwash_spray");
    ASSERT_TRUE(car && spray);
    EXPECT_EQ(Shown(car->Zone1()), sky);
    EXPECT_EQ(car->GetColor(car->Zone2()), white);

    // The car taken away under the paint leaves the can pointing at nothing, and the can goes on.
    Run("camera 8.2");
    Press(spray);
    HoldFootAt(spray, Centre(car->Zone2()) + glm::vec2(1.5f, -1.17f));
    EXPECT_EQ(spray->Target(), car);
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(car->Index())));
    Run("wait 0.5");
    EXPECT_EQ(spray->Target(), nullptr);
    Run("up 0");
}
