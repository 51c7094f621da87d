/*
 * Drives the hospital lift through playtest commands and checks the outcome both in the item
 * reports and in the live scene. A test opens a floor, turns the camera to the lobby, sets the
 * rider in the cabin where one is needed, taps a button and waits longer than the motion lasts
 * before it reads anything. Opening a floor a second time within a test checks what was stored.
 * The sound checks rely on Sounds() handing over only what was heard since the last call, so a
 * bare call to it clears the slate before the step under test.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/base_item.h"
#include "kinds/everyday/elevator/elevator_button_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"

// The lift of the hospital's floors under a real finger: its call button, its alarm and its rides between floors, with
// the game started again on the same data folder where it matters. Set MENDWELL_PICTURES to keep a picture of each
// state.
namespace {

// One number ties a floor together: it is the place to open, the screen that "items" reports, the
// ending of the cabin's id (elevator_3 on SURGERY) and the name of the button under Btns that
// leads there.
constexpr int ENTRANCE = 1, CLINICS = 2, SURGERY = 3;
constexpr const char* LOBBY_VIEW = "camera 9";
constexpr const char* IN_THE_CABIN = "5.6,1.5";  // world units, above the cabin's floor on every floor
constexpr const char* RIDER = "wet_floor_sign";  // something from the entrance hall's lobby that can be set down
constexpr double SLIDE_SECONDS = 1.8;            // longer than the doors take either way
constexpr double RIDE_SECONDS = 4;               // the doors, the curtain and the next floor's build

struct ElevatorPlayed : PlayedKinds {
    /// How many times `name` is among the sounds.
    static long TimesHeard(const std::vector<std::string>& sounds, const std::string& name) {
        return std::count(sounds.begin(), sounds.end(), name);
    }

    // Needs the entrance hall open with its lobby in view, because the rider is picked up there.
    // It doesn't check that the rider landed in the cabin; ExpectRiding does that.
    void Board() {
        Run("drag " + std::string(RIDER) + " " + IN_THE_CABIN + " 0.3");
        Wait(1);
    }

    /// The cabin's state as it would be stored: 0 open, 1 shut.
    int CabinState(const std::string& cabin) { return Item(cabin)["record"].value("33", -1); }

    // False stands for a hidden model as well as for a missing item or model, so the tests also
    // expect true once the doors are open.
    bool AlarmShown() {
        BaseItem* alarm = Scene::Get().GetItemById("alertor2");
        return alarm && alarm->Model() && alarm->Model()->ActiveSelf();
    }

    // A missing button fails the test here, and the Open returned then only lets the test run on
    // without a null pointer. ASSERT_NE can't be used, as it needs a function that returns void.
    ElevatorButtonItem::State CallButtonState() {
        auto* button = dynamic_cast<ElevatorButtonItem*>(Scene::Get().GetItemById("elevator_button"));
        EXPECT_NE(button, nullptr);
        return button ? button->GetState() : ElevatorButtonItem::State::Open;
    }

    /// The rider hangs in the cabin and can be touched exactly when `free`.
    void ExpectRiding(const std::string& cabin, bool free) {
        json rider = Item(RIDER);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_FALSE(rider.is_null());
        EXPECT_EQ(rider["parent"], Item(cabin)["index"]);
        EXPECT_EQ(rider["mapId"], 101);
        // An item that can't be touched reports a null box, so the box must be there exactly when
        // the rider is free.
        EXPECT_EQ(!rider["box"].is_null(), free) << "in " << cabin;
    }
};

}  // namespace

TEST_F(ElevatorPlayed, TheCallButtonShutsTheCabinWithItsRidersAndHidesTheAlarmUntilItOpensAgain) {
    Open(ENTRANCE);
    Run(LOBBY_VIEW);
    Board();
    ExpectRiding("elevator_1", true);
    Picture("elevator_open");
    Sounds();

    Run("tap elevator_button");
    EXPECT_EQ(TimesHeard(Sounds(), "sound_elevator_door"), 1);
    // Short enough that the second tap falls while the doors still slide. Comparing the whole list
    // of sounds below then rules out a second door sound, and the shut state after the wait shows
    // that the tap didn't turn the doors round.
    Wait(0.3);
    Run("tap elevator_button");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_btn_1"}) << "while the doors slide: only the button's click";
    Wait(SLIDE_SECONDS);
    // CabinState gives -1 when the record has no such key, so a missing value passes neither for
    // open nor for shut.
    EXPECT_EQ(CabinState("elevator_1"), 1);
    ExpectRiding("elevator_1", false);
    EXPECT_FALSE(AlarmShown());
    EXPECT_EQ(CallButtonState(), ElevatorButtonItem::State::Close);
    Picture("elevator_shut");
    Run("drag " + std::string("plush_bunny") + " " + IN_THE_CABIN + " 0.3");
    Wait(1);
    EXPECT_NE(Item("plush_bunny")["parent"], Item("elevator_1")["index"]) << "nothing goes in through shut doors";

    Open(ENTRANCE);
    Run(LOBBY_VIEW);
    EXPECT_EQ(CabinState("elevator_1"), 1) << "stored shut";
    ExpectRiding("elevator_1", false);
    EXPECT_FALSE(AlarmShown());
    EXPECT_EQ(CallButtonState(), ElevatorButtonItem::State::Close);

    Run("tap elevator_button");
    Wait(SLIDE_SECONDS);
    EXPECT_EQ(CabinState("elevator_1"), 0);
    ExpectRiding("elevator_1", true);
    EXPECT_TRUE(AlarmShown());
    EXPECT_EQ(CallButtonState(), ElevatorButtonItem::State::Open);
}

TEST_F(ElevatorPlayed, ARideTakesItsRidersToTheCabinOfTheChosenFloorAndLeavesEveryCabinAsItWasStored) {
    Open(ENTRANCE);
    Run(LOBBY_VIEW);
    Board();
    // Taken before the ride, to compare the rider's stored place with the one it has on arrival.
    json before = Item(RIDER);
    EXPECT_FALSE(Run("node elevator_1/Btns/1/Normal")["active"]) << "this floor's button is lit";
    EXPECT_TRUE(Run("node elevator_1/Btns/1/Selected")["active"]);
    Sounds();

    Run("tap elevator_1/Btns/3");
    // Kept in a variable because two sounds are counted in it; a second call would no longer
    // return them.
    std::vector<std::string> heard = Sounds();
    EXPECT_EQ(TimesHeard(heard, "sound_btn_1"), 1);
    EXPECT_EQ(TimesHeard(heard, "sound_elevator_door"), 1);
    EXPECT_TRUE(Run("node elevator_1/Btns/3/Selected")["active"]) << "the chosen floor lights up";
    EXPECT_FALSE(Scene::Get().canTouch) << "nothing is touched on the way";
    Wait(0.5);
    Picture("elevator_leaving");
    Wait(RIDE_SECONDS);
    EXPECT_EQ(Run("items")["screen"], SURGERY);
    ExpectRiding("elevator_3", true);
    json after = Item(RIDER);
    EXPECT_EQ(after["record"]["57"], before["record"]["57"]) << "the rider stands where it stood in the cabin";
    EXPECT_EQ(after["record"]["58"], before["record"]["58"]);
    EXPECT_TRUE(Scene::Get().canTouch);
    Picture("elevator_arrived");

    Open(SURGERY);
    ExpectRiding("elevator_3", true);

    // Behind shut doors a ride leaves on the next frame, without the doors' sound, and its cabin stays shut.
    Run(LOBBY_VIEW);
    Run("tap elevator_button");
    Wait(SLIDE_SECONDS);
    // Drops the sound of the doors just shut by the call button, which would otherwise be counted
    // against the ride.
    Sounds();
    Run("tap elevator_3/Btns/1");
    Wait(0.1);
    EXPECT_EQ(TimesHeard(Sounds(), "sound_elevator_door"), 0);
    Wait(RIDE_SECONDS);
    EXPECT_EQ(Run("items")["screen"], ENTRANCE);
    EXPECT_EQ(CabinState("elevator_1"), 0) << "the cabin left open is found open";
    ExpectRiding("elevator_1", true);
    // Goes to the floor by command, not by lift: arriving in a shut cabin opens it, as the next
    // test shows, and would hide whether it had stayed shut.
    Run("scene 3");
    EXPECT_EQ(CabinState("elevator_3"), 1) << "and the one left shut, shut";
}

TEST_F(ElevatorPlayed, ArrivingAtACabinThatWasLeftShutOpensItWithItsRidersFreeAndItsAlarmShown) {
    Open(CLINICS);
    Run(LOBBY_VIEW);
    Run("tap elevator_button");
    Wait(SLIDE_SECONDS);
    // Without a cabin stored shut, finding it open on arrival would prove nothing, so the test
    // stops here.
    ASSERT_EQ(CabinState("elevator_2"), 1);

    Run("scene 1");
    Run(LOBBY_VIEW);
    Board();
    Run("tap elevator_1/Btns/2");
    Wait(RIDE_SECONDS);
    ASSERT_EQ(Run("items")["screen"], CLINICS);
    EXPECT_EQ(CabinState("elevator_2"), 0);
    ExpectRiding("elevator_2", true);
    EXPECT_TRUE(AlarmShown());
    EXPECT_EQ(CallButtonState(), ElevatorButtonItem::State::Open);
    Run("drag " + std::string(RIDER) + " 12,0.5 0.3");
    EXPECT_NE(Item(RIDER)["parent"], Item("elevator_2")["index"]) << "the rider can be taken out";
}

TEST_F(ElevatorPlayed, AFloorButtonThatNamesNoFloorDoesNothingAndTouchesGoOn) {
    Open(ENTRANCE);
    Run(LOBBY_VIEW);
    engine::Node* button = Scene::Get().GetItemById("elevator_1")->Model()->Find("Btns/2");
    ASSERT_NE(button, nullptr);
    // The same node is renamed on each pass, and the tap then finds it by its new name. The names
    // cover a number too high, zero, a word and a negative number.
    for (const char* name : {"7", "0", "roof", "-2"}) {
        button->SetName(name);
        Sounds();
        Run("tap elevator_1/Btns/" + std::string(name));
        Wait(1);
        EXPECT_EQ(TimesHeard(Sounds(), "sound_btn_1"), 0) << name;
        EXPECT_TRUE(Scene::Get().canTouch) << name;
    }
    // Lasts as long as a whole ride, so that one setting off late would still show as a changed
    // screen.
    Wait(RIDE_SECONDS);
    EXPECT_EQ(Run("items")["screen"], ENTRANCE);
    Run("tap elevator_button");
    Wait(SLIDE_SECONDS);
    EXPECT_EQ(CabinState("elevator_1"), 1) << "the call button still answers";
}

TEST_F(ElevatorPlayed, TheAlarmBlinksGreenThenRedWhileItRingsAndIsQuietOnRedAfterTheNextTap) {
    Open(ENTRANCE);
    Run(LOBBY_VIEW);
    Sounds();
    Run("tap alertor2");
    EXPECT_EQ(TimesHeard(Sounds(), "sound_siren"), 1);
    EXPECT_TRUE(Run("node alertor2/Green")["active"]);
    EXPECT_FALSE(Run("node alertor2/Red")["active"]);
    Picture("alarm_green");
    // The colours are read about 0.35 and 0.65 seconds after the tap. With 0.3 seconds to a
    // colour, for instance, red runs from 0.3 to 0.6 and green follows, so both readings fall
    // inside a phase and not on a change.
    Wait(0.35);
    EXPECT_TRUE(Run("node alertor2/Red")["active"]);
    EXPECT_FALSE(Run("node alertor2/Green")["active"]);
    Wait(0.3);
    EXPECT_TRUE(Run("node alertor2/Green")["active"]);
    EXPECT_EQ(Item("alertor2")["record"]["33"], 1);

    Open(ENTRANCE);
    // Reading the sounds here also removes this siren, so the count of zero at the end covers only
    // what follows.
    EXPECT_EQ(TimesHeard(Sounds(), "sound_siren"), 1) << "stored ringing, it rings again";
    Run(LOBBY_VIEW);
    Run("tap alertor2");
    EXPECT_TRUE(Run("node alertor2/Red")["active"]);
    EXPECT_FALSE(Run("node alertor2/Green")["active"]);
    Wait(1);
    EXPECT_TRUE(Run("node alertor2/Red")["active"]) << "quiet, it stays on red";
    EXPECT_EQ(Item("alertor2")["record"]["33"], 0);
    EXPECT_EQ(TimesHeard(Sounds(), "sound_siren"), 0);
}

TEST_F(ElevatorPlayed, ACabinTakenAwayDuringARideGivesTheTouchesBack) {
    Open(ENTRANCE);
    Run(LOBBY_VIEW);
    Board();
    Run("tap elevator_1/Btns/2");
    // The ride must be under way when the cabin goes, or the touches would never have been held
    // back.
    ASSERT_FALSE(Scene::Get().canTouch);
    // The event names the cabin by its index, read while the cabin still exists. It is fired with
    // no wait after the tap, so the ride loses its cabin before it can change floors.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(Item("elevator_1")["index"].get<uint32_t>())));
    Wait(RIDE_SECONDS);
    EXPECT_EQ(Run("items")["screen"], ENTRANCE);
    EXPECT_TRUE(Scene::Get().canTouch);
    EXPECT_TRUE(Item(RIDER).is_null()) << "the rider went with the cabin";
    Run("tap elevator_button");  // no cabin to call: only the click
}
