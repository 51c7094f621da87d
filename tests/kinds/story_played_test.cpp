#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "played_kinds.h"
#include "scene/play/scene.h"

// A child's journey, with fingers alone: she calls the ambulance from the telephone in the park, takes the stretcher
// out of its rear box, lays her patient on it, loads it again and shuts the door; the ambulance brings them to the
// entrance hall, where she unloads them, takes a waiting ticket and rides the lift up to the clinics with all of them.
// The game is started again on the way, and nothing is lost. Set MENDWELL_PICTURES to keep a picture of each step.
namespace {

constexpr int ENTRANCE = 1, CLINICS = 2, PARK = 6;
constexpr const char* PATIENT = "C08";  // the park's passer-by who waits by the ice-cream cart
constexpr double CALL_AND_DRIVE_SECONDS = 7.5;
constexpr double DOOR_SECONDS = 1.2;
constexpr double JOURNEY_SECONDS = 4;    // two seconds after the door shuts, then the curtain and the next place
constexpr double ARRIVAL_SECONDS = 5.5;  // the arriving ambulance's drive
constexpr double RIDE_SECONDS = 4;
constexpr const char* HOLD = " 0.3";

struct StoryPlayed : PlayedKinds {
    /// The rear box's inside, where a dropped stretcher lands: the open door's touch box, slid back.
    glm::vec2 IntoTheBox() {
        json door = Item("ambulance_box")["box"];
        constexpr float DOOR_TRAVEL = 3.24f, ABOVE_THE_FLOOR = 0.8f;
        float middle = (door[0].get<float>() + door[2].get<float>()) / 2 - DOOR_TRAVEL;
        return glm::vec2(middle, door[1].get<float>() + ABOVE_THE_FLOOR);
    }
    void ExpectOn(const std::string& item, const std::string& holder) {
        json found = Item(item);
        ASSERT_FALSE(found.is_null()) << item << " is lost";
        EXPECT_EQ(found["parent"], Item(holder)["index"]) << item << " on " << holder;
    }
    /// A finger takes the item at the part of its touch box at (`across`, `up`) (fractions), clear of what lies on
    /// it or stands before it, and brings the item's foot to `to`.
    void Take(const std::string& place, glm::vec2 to, float across, float up) {
        json item = Item(place);
        ASSERT_FALSE(item.is_null()) << place;
        json box = item["box"];
        glm::vec2 grip(box[0].get<float>() + (box[2].get<float>() - box[0].get<float>()) * across,
                       box[1].get<float>() + (box[3].get<float>() - box[1].get<float>()) * up);
        glm::vec2 foot(item["x"].get<float>(), item["y"].get<float>());
        glm::vec2 target = to + (grip - foot);
        Run("drag " + At(grip.x, grip.y) + " " + At(target.x, target.y) + HOLD);
        Wait(1);
    }
    /// The stretcher, taken by its frame below the patient.
    void Wheel(glm::vec2 to) { Take("stretcher", to, 0.5f, 0.15f); }
    /// A finger takes the patient by the middle and lets go above the stretcher, where a patient lies down.
    void LayOnTheStretcher() {
        auto* patient = dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(PATIENT));
        ASSERT_NE(patient, nullptr);
        constexpr float HIPS_TO_MIDDLE = 0.6f, ABOVE_THE_STRETCHER = 2.3f;  // units: the feet just above its mattress
        glm::vec2 from = glm::vec2(patient->GetBody()->Transform()->Position()) + glm::vec2(0, HIPS_TO_MIDDLE);
        glm::vec2 to = driver->PlaceToWorld("stretcher") + glm::vec2(0, ABOVE_THE_STRETCHER);
        Run("camera " + std::to_string((from.x + to.x) / 2));
        Run("drag " + At(from.x, from.y) + " " + At(to.x, to.y) + HOLD);
        Wait(1.5);  // the patient settles on the stretcher before the stretcher is taken up
        EXPECT_EQ(patient->GetAttachType(), BaseItem::AttachType::LieLeft);
    }
};

}  // namespace

TEST_F(StoryPlayed, FromTheTelephoneInTheParkByAmbulanceAndLiftToTheClinicsWithNothingLost) {
    Open(PARK);
    Run("camera 52");
    Run("tap phone_booth");
    Wait(CALL_AND_DRIVE_SECONDS);
    Picture("story_1_ambulance_came");
    Run("tap ambulance_box");
    Wait(DOOR_SECONDS);
    Picture("story_2_box_open");
    Run("drag stretcher 49.8,0.15" + std::string(HOLD));  // onto the road in front of the open door
    LayOnTheStretcher();
    ExpectOn(PATIENT, "stretcher");
    Picture("story_3_patient_on_the_stretcher");
    Wheel(IntoTheBox());
    ExpectOn("stretcher", "ambulance_box");
    ExpectOn(PATIENT, "stretcher");
    EXPECT_EQ(Item(PATIENT)["mapId"], 102) << "the patient rides with the stretcher";
    Picture("story_4_loaded");
    int parkItems = static_cast<int>(Run("items")["items"].size());

    // The child leaves and comes back: the ambulance waits parked again, loaded, for the next call.
    Open(PARK);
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
    Wheel(glm::vec2(49.5f, 0.3f));  // onto the bay's clear floor, in front of the box
    EXPECT_EQ(Item("stretcher")["parent"], 0) << "unloaded onto the floor";
    EXPECT_EQ(Item("stretcher")["mapId"], ENTRANCE);
    ExpectOn(PATIENT, "stretcher");
    Picture("story_7_unloaded");

    Wheel(glm::vec2(17.0f, 0.3f));  // along the hall towards the lift
    ExpectOn(PATIENT, "stretcher");
    Run("camera 12");
    uint32_t machine = Item("queue_machine")["index"];
    std::string ticket;
    json answer = Run("items");
    for (const json& item : answer["items"])
        if (item["parent"] == machine) ticket = Place(item);
    ASSERT_FALSE(ticket.empty());
    Run("camera 9");  // the whole cabin in view, clear of the edge where a held item scrolls the view
    Take(ticket, glm::vec2(4.4f, 1.2f), 0.5f, 0.95f);  // by its top, above whoever waits at the machine
    Wheel(glm::vec2(5.8f, 1.1f));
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
        Open(CLINICS);
    }
}
