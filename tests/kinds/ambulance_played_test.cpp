/*
 * Plays the ambulance in the park and at the entrance by sending taps, drags and waits, then
 * reading the live items and the sound log. The fixture looks up the vehicle and its rear box by
 * id, and `CallIn` brings the ambulance from the telephone call to a standstill with its box shut.
 * From there order matters: one tap opens the box, the next shuts it and begins the departure. The
 * waits are tied to the lengths of call, drive and door, so new timings in the game need new
 * constants here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "data/item_data.h"
#include "data/scene_model.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "kinds/hospital/ambulance/ambulance_container_item.h"
#include "kinds/hospital/ambulance/ambulance_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"

// The ambulance set under a real finger: the telephone in the park, the drives, the rear box and its riders, the siren
// switch and the stretcher. The whole journey from the park to the clinics is played in story_played_test.cpp.
namespace {

constexpr int ENTRANCE = 1, PARK = 6;
constexpr const char* STREET_VIEW = "camera 52";
constexpr const char* BAY_VIEW = "camera 52";
constexpr double CALL_AND_DRIVE_SECONDS = 7.5;  // the call's two seconds and the five of the drive
constexpr double DOOR_SECONDS = 1.2;
constexpr double DEPARTURE_SECONDS = 4;  // the change comes two seconds after the door, then the curtain

struct AmbulancePlayed : PlayedKinds {
    // A missing or wrongly typed item is recorded as a failure with its id, and null is returned.
    // `ASSERT_NE` cannot stand here, because it leaves with a bare return and this function has a
    // result.
    AmbulanceItem* Vehicle(const std::string& id) {
        auto* vehicle = dynamic_cast<AmbulanceItem*>(Scene::Get().GetItemById(id));
        EXPECT_NE(vehicle, nullptr) << id;
        return vehicle;
    }
    AmbulanceContainerItem* Box() {
        auto* box = dynamic_cast<AmbulanceContainerItem*>(Scene::Get().GetItemById("ambulance_box"));
        EXPECT_NE(box, nullptr);
        return box;
    }
    // Some calls drop the result just before a step, so that the next reading belongs to that
    // step.
    std::vector<std::string> Sounds() { return Run("log")["sounds"].get<std::vector<std::string>>(); }
    void CallIn() {
        Open(PARK);
        Run(STREET_VIEW);
        Run("tap phone_booth");
        Wait(CALL_AND_DRIVE_SECONDS);
    }
};

}  // namespace

TEST_F(AmbulancePlayed, TheTelephoneCallsTheAmbulanceInOnceAndTheBoxOpensOnlyWhenItStands) {
    Open(PARK);
    Run(STREET_VIEW);
    float parkedX = Item("ambulance_departure")["x"];
    Sounds();
    Run("tap phone_booth");
    Wait(1);
    Run("tap phone_booth");  // during the call: nothing more
    std::vector<std::string> heard = Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sound_phone_ring"), 1);
    // One second has passed already, so this reaches 2.5 seconds after the first tap: the call's
    // two, and half a second into the drive.
    Wait(1.5);
    AmbulanceItem* vehicle = Vehicle("ambulance_departure");
    ASSERT_TRUE(vehicle->IsDriving());
    EXPECT_TRUE(Box()->LampOpen()) << "lights and siren while it drives";
    EXPECT_TRUE(Heard(Sounds(), "sound_siren"));
    EXPECT_TRUE(Item("ambulance_departure")["box"].is_null()) << "nothing is touched while it drives";
    Run("tap ambulance_box");
    EXPECT_EQ(Box()->GetState(), AmbulanceContainerItem::State::Close) << "the door stays shut on the move";
    Picture("ambulance_driving_in");

    // Five more seconds bring the clock to 7.5, half a second past the drive's end at 2 + 5 = 7.
    Wait(CALL_AND_DRIVE_SECONDS - 2.5);
    EXPECT_FALSE(vehicle->IsDriving());
    EXPECT_EQ(vehicle->CurPointIndex(), 1);
    EXPECT_FALSE(Box()->LampOpen());
    EXPECT_NEAR(Item("ambulance_departure")["x"].get<float>(), parkedX - 10.4f, 0.01f);
    EXPECT_TRUE(Item("stretcher")["box"].is_null()) << "shut in";
    Picture("ambulance_called_in");

    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    EXPECT_EQ(Box()->GetState(), AmbulanceContainerItem::State::Open);
    EXPECT_FALSE(Item("stretcher")["box"].is_null()) << "the stretcher can be taken out of the open box";
    EXPECT_EQ(Item("ambulance_box")["record"]["33"], 1);
    Picture("ambulance_open");
    Run("tap phone_booth");
    Wait(2.5);
    EXPECT_FALSE(vehicle->IsDriving()) << "a second call finds the ambulance no longer waiting";

    // The place is built again here, so `vehicle` is not used after this line and items are looked
    // up afresh.
    Open(PARK);
    EXPECT_NEAR(Item("ambulance_departure")["x"].get<float>(), parkedX, 0.01f) << "stored where it was parked";
    EXPECT_EQ(Box()->GetState(), AmbulanceContainerItem::State::Open);
}

TEST_F(AmbulancePlayed, ADepartureWithoutAPlaceToGoShutsItsDoorAndStaysWithTouchesOn) {
    Open(PARK);
    std::shared_ptr<ItemData> config = SceneModel::Instance().GetItemData("ambulance_departure");
    ASSERT_NE(config, nullptr);
    // The strings differ only in the second field, 0, 9 and 20, and the same outcome is expected
    // of each.
    for (const char* params : {"2,0,10.4,-14", "2,9,10.4,-14", "2,20,10.4,-14"}) {
        config->scriptParams = params;
        Run("scene 6");  // built again, the ambulance reads its new destination
        Run(STREET_VIEW);
        Run("tap phone_booth");
        Wait(CALL_AND_DRIVE_SECONDS);
        Run("tap ambulance_box");
        Wait(DOOR_SECONDS);
        // The tap before opened the box, so this one shuts it and sets the departure off. The wait
        // covers the time in which a change of place would have come.
        Run("tap ambulance_box");
        Wait(DEPARTURE_SECONDS);
        EXPECT_EQ(Run("items")["screen"], PARK) << params;
        EXPECT_TRUE(Scene::Get().canTouch) << params;
        EXPECT_FALSE(Vehicle("ambulance_departure")->IsDriving()) << params;
        EXPECT_EQ(Box()->GetState(), AmbulanceContainerItem::State::Close) << params;
        Run("tap ambulance_box");
        Wait(DOOR_SECONDS);
        EXPECT_EQ(Box()->GetState(), AmbulanceContainerItem::State::Open) << params << ": the child plays on";
        // Leaves the box shut, so that the first tap of the next round opens it. An open box would
        // stay open when the place is built again.
        Run("tap ambulance_box");
        Wait(DOOR_SECONDS);
    }
}

TEST_F(AmbulancePlayed, AnAmbulanceTakenAwayOnItsWayOutGivesTheTouchesBack) {
    CallIn();
    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    // The door has had its 1.2 seconds and the change of place is still to come. The removal below
    // lands in that gap, while touches are off.
    ASSERT_FALSE(Scene::Get().canTouch);
    GlobalEventSystem::Fire(
        BaseEvent(GameEvent::REMOVE_ITEM, EventValue(Item("ambulance_departure")["index"].get<uint32_t>())));
    Wait(DEPARTURE_SECONDS);
    EXPECT_EQ(Run("items")["screen"], PARK);
    EXPECT_TRUE(Scene::Get().canTouch);
    EXPECT_TRUE(Item("stretcher").is_null()) << "its riders went with it";
}

TEST_F(AmbulancePlayed, TheSirenSwitchTurnsTheLightsAndSirenOnAndOffAndTheEndOfADriveTurnsThemOff) {
    Open(ENTRANCE);
    Run(BAY_VIEW);
    Run("tap ambulance_lamp");
    EXPECT_TRUE(Box()->LampOpen());
    EXPECT_TRUE(Heard(Sounds(), "sound_siren"));
    Picture("ambulance_siren");
    Run("tap ambulance_lamp");
    EXPECT_FALSE(Box()->LampOpen());

    EXPECT_FALSE(Vehicle("ambulance_arrival")->IsDriving()) << "come by the town map, it stands parked";
    // The parked ambulance is set driving by a direct call. The drive lights the lamp by itself,
    // so the first tap below switches it off and the second on again.
    Vehicle("ambulance_arrival")->MoveToPoint0();
    Run(BAY_VIEW);
    Wait(1);
    Run("tap ambulance_lamp");
    EXPECT_FALSE(Box()->LampOpen()) << "switched off during the drive";
    Run("tap ambulance_lamp");
    EXPECT_TRUE(Box()->LampOpen());
    // With the second waited above this makes six, past the five of the drive.
    Wait(5);
    EXPECT_FALSE(Box()->LampOpen()) << "the drive's end switches them off";
}

TEST_F(AmbulancePlayed, TheStretcherGoesOnlyIntoTheRearBox) {
    CallIn();
    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    Run("drag stretcher 41.4,3.0 0.3");  // onto the treasure chest
    Wait(1);
    json stretcher = Item("stretcher");
    EXPECT_EQ(stretcher["parent"], 0) << "not on the chest: on the ground";
    json box = Item("ambulance_box");
    float middle = (box["box"][0].get<float>() - 3.24f + box["box"][2].get<float>() - 3.24f) / 2;
    float above = stretcher["box"][3].get<float>() - 0.2f;  // its top, clear of the chest in front of it
    // With the foot at 1 and the top at 3, `above` is 2.8 and the grip 1.8. Letting go at 2.0 +
    // 1.8 = 3.8 then brings the foot to 2.0.
    float grip = above - stretcher["y"].get<float>();       // the finger holds it that far above its foot
    Run("drag " + At(stretcher["x"], above) + " " + At(middle, 2.0f + grip) + " 0.3");
    Wait(1);
    EXPECT_EQ(Item("stretcher")["parent"], box["index"]);
}
