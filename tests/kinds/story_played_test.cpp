#include <string>

#include "played_kinds.h"

// A child's journey, with fingers alone: she calls the ambulance from the telephone in the park, takes the stretcher
// out of its rear box, lays her patient on it, loads it again and shuts the door; the ambulance brings them to the
// entrance hall, where she unloads them, takes a waiting ticket and rides the lift up to the clinics with all of them.
// The game is started again on the way, and nothing is lost. Set MENDWELL_PICTURES to keep a picture of each step.
namespace {

constexpr int ENTRANCE = 1, CLINICS = 2, PARK = 6;
constexpr const char* PATIENT = "frog_toy";  // stands in for a patient until characters can lie on a stretcher
constexpr double CALL_AND_DRIVE_SECONDS = 7.5;
constexpr double DOOR_SECONDS = 1.2;
constexpr double JOURNEY_SECONDS = 4;    // two seconds after the door shuts, then the curtain and the next place
constexpr double ARRIVAL_SECONDS = 5.5;  // the arriving ambulance's drive
constexpr double RIDE_SECONDS = 4;
constexpr const char* HOLD = " 0.3";

struct StoryPlayed : PlayedKinds {
    /// The rear box's inside, where a dropped stretcher lands: the open door's touch box, slid back.
    std::string IntoTheBox() {
        json door = Item("ambulance_box")["box"];
        constexpr float DOOR_TRAVEL = 3.24f;
        float middle = (door[0].get<float>() + door[2].get<float>()) / 2 - DOOR_TRAVEL;
        return At(middle, door[1].get<float>() + 1.1f);
    }
    void ExpectOn(const std::string& item, const std::string& holder) {
        json found = Item(item);
        ASSERT_FALSE(found.is_null()) << item << " is lost";
        EXPECT_EQ(found["parent"], Item(holder)["index"]) << item << " on " << holder;
    }
    std::string Place(const json& item) { return "#" + std::to_string(item["index"].get<uint32_t>()); }
};

}  // namespace

TEST_F(StoryPlayed, FromTheTelephoneInTheParkByAmbulanceAndLiftToTheClinicsWithNothingLost) {
    Start(PARK);
    Run("camera 52");
    Run("tap phone_booth");
    Wait(CALL_AND_DRIVE_SECONDS);
    Picture("story_1_ambulance_came");
    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    Picture("story_2_box_open");
    Run("drag stretcher 41.5,1.0" + std::string(HOLD));
    Run("drag " + std::string(PATIENT) + " 44.0,0.25" + HOLD);  // brought from the pond, then laid down gently
    Run("camera 52");
    Run("drag " + std::string(PATIENT) + " 41.5,2.2" + HOLD);
    Wait(1);  // the patient settles on the stretcher before the stretcher is taken up
    ExpectOn(PATIENT, "stretcher");
    Picture("story_3_patient_on_the_stretcher");
    Run("drag stretcher " + IntoTheBox() + HOLD);
    Wait(1);
    ExpectOn("stretcher", "ambulance_box");
    ExpectOn(PATIENT, "stretcher");
    EXPECT_EQ(Item(PATIENT)["mapId"], 102) << "the patient rides with the stretcher";
    Picture("story_4_loaded");
    int parkItems = static_cast<int>(Run("items")["items"].size());

    // The child leaves and comes back: the ambulance waits parked again, loaded, for the next call.
    Start(PARK);
    EXPECT_EQ(static_cast<int>(Run("items")["items"].size()), parkItems);
    ExpectOn("stretcher", "ambulance_box");
    ExpectOn(PATIENT, "stretcher");
    Run("camera 52");
    Run("tap phone_booth");
    Wait(CALL_AND_DRIVE_SECONDS);
    Run("tap ambulance_box");  // the drive in shut the box
    Wait(DOOR_SECONDS);
    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    Picture("story_5_leaving");
    Wait(JOURNEY_SECONDS);
    ASSERT_EQ(Run("items")["screen"], ENTRANCE);
    Wait(ARRIVAL_SECONDS);
    Picture("story_6_arrived");
    ExpectOn("stretcher", "ambulance_box");
    ExpectOn(PATIENT, "stretcher");

    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    Run("drag stretcher 49.5,0.5" + std::string(HOLD));  // onto the bay's clear floor, in front of the box
    EXPECT_EQ(Item("stretcher")["parent"], 0) << "unloaded onto the floor";
    EXPECT_EQ(Item("stretcher")["mapId"], ENTRANCE);
    ExpectOn(PATIENT, "stretcher");
    Picture("story_7_unloaded");

    Run("drag stretcher 17,0.5" + std::string(HOLD));  // wheeled along the hall towards the lift
    ExpectOn(PATIENT, "stretcher");
    Run("camera 12");
    uint32_t machine = Item("queue_machine")["index"];
    std::string ticket;
    json answer = Run("items");
    for (const json& item : answer["items"])
        if (item["parent"] == machine) ticket = Place(item);
    ASSERT_FALSE(ticket.empty());
    Run("camera 9");  // the whole cabin in view, clear of the edge where a held item scrolls the view
    Run("drag " + ticket + " 5.0,1.5" + HOLD);
    Run("drag stretcher 5.6,1.5" + std::string(HOLD));
    ExpectOn(ticket, "elevator_1");
    ExpectOn("stretcher", "elevator_1");
    ExpectOn(PATIENT, "stretcher");
    Picture("story_8_in_the_lift");
    Run("tap elevator_1/Btns/2");
    Wait(RIDE_SECONDS);
    ASSERT_EQ(Run("items")["screen"], CLINICS);
    Picture("story_9_clinics");
    for (int restart = 0; restart < 2; ++restart) {
        ExpectOn(ticket, "elevator_2");
        ExpectOn("stretcher", "elevator_2");
        ExpectOn(PATIENT, "stretcher");
        Start(CLINICS);
    }
}
