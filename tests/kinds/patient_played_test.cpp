/*
 * Drags people about through the driver's commands and then asks the scene who holds whom. Being
 * in a lift or in a hand shows as a parent item, and sitting in the chair as its rider. The lift
 * is a separate item on each floor, named elevator_ and the floor's number, so a ride has to pass
 * the passenger from one parent to another as the screen changes. The order matters: load first,
 * then press a button, then wait out the ride before checking.
 */
#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "kinds/hospital/ambulance/ride_item.h"
#include "played_kinds.h"
#include "scene/play/scene.h"

// Real people under a real finger in the lift and the wheelchair: a visitor rides the lift upstairs, and a sitter turns
// in the wheelchair. A patient's journey by stretcher and ambulance is story_played_test.cpp.
namespace {

constexpr int ENTRANCE = 1, CLINICS = 2;
constexpr double RIDE_SECONDS = 4;
constexpr float HIPS_TO_MIDDLE = 0.6f;  // units from the hips to where a finger takes a person
constexpr const char* HOLD = " 0.3";

struct PatientPlayed : PlayedKinds {
    // Gives null, with a failure naming the id, when the item is missing or is no CharacterItem.
    CharacterItem* Person(const std::string& id) {
        auto* person = dynamic_cast<CharacterItem*>(Scene::Get().GetItemById(id));
        EXPECT_NE(person, nullptr) << id;
        return person;
    }
    /// A finger takes the person by the middle and lets go at `to`, with both ends in view.
    void Carry(CharacterItem* person, glm::vec2 to) {
        glm::vec2 from = glm::vec2(person->GetBody()->Transform()->Position()) + glm::vec2(0, HIPS_TO_MIDDLE);
        // The camera goes halfway between the two ends: a person taken at 9 and carried to 5.6
        // puts it at 7.3.
        Run("camera " + std::to_string((from.x + to.x) / 2));
        Run("drag " + At(from.x, from.y) + " " + At(to.x, to.y) + HOLD);
        Wait(1.5);
    }
    // The id must name an item of the scene now open, as the result is dereferenced at once.
    BaseItem* ParentOf(const std::string& id) { return Scene::Get().GetItemById(id)->ParentItem(); }
};

}  // namespace

TEST_F(PatientPlayed, AVisitorRidesTheLiftUpstairsAndIsFoundThereAfterARestart) {
    Open(ENTRANCE);
    constexpr float INTO_THE_CABIN_X = 5.6f, ONTO_THE_FLOOR_Y = 2.4f;  // the feet just above the cabin's floor
    Carry(Person("C19"), glm::vec2(INTO_THE_CABIN_X, ONTO_THE_FLOOR_Y));
    ASSERT_EQ(ParentOf("C19"), Scene::Get().GetItemById("elevator_1"));
    Run("camera 9");
    Picture("visitor_in_the_lift");
    Run("tap elevator_1/Btns/2");
    Wait(RIDE_SECONDS);
    ASSERT_EQ(Run("items")["screen"], CLINICS);
    EXPECT_EQ(ParentOf("C19"), Scene::Get().GetItemById("elevator_2"));
    EXPECT_FALSE(Item("C19")["box"].is_null());
    // Reopened on the floor where the ride left him, so his new parent has to come from what was
    // saved.
    Open(CLINICS);
    EXPECT_EQ(ParentOf("C19"), Scene::Get().GetItemById("elevator_2"));
}

TEST_F(PatientPlayed, ASitterInTheWheelchairTurnsItsSideByTheChairsBackAndTurnsBackWhenLetGo) {
    Open(ENTRANCE);
    auto* chair = dynamic_cast<RideItem*>(Scene::Get().GetItemById("wheelchair"));
    ASSERT_NE(chair, nullptr);
    CharacterItem* sitter = Person("C12");
    glm::vec2 near = glm::vec2(sitter->GetNode()->Position()) + glm::vec2(2.5f, 0.0f);
    Run("camera " + std::to_string(near.x));
    Run("drag wheelchair " + At(near.x, near.y) + HOLD);  // wheeled over to her
    Wait(1);
    constexpr float ABOVE_THE_SEAT = 1.2f;
    Carry(sitter, glm::vec2(chair->GetNode()->Position()) + glm::vec2(0, ABOVE_THE_SEAT));
    ASSERT_EQ(chair->Rider(), sitter);
    // A hand at rest has a local z of 0, and one put behind has another value. The cast gives both
    // branches of the conditional one pointer type.
    auto backZ = [&](bool left) {
        CharacterParts::CharacterComponent* hand =
            left ? static_cast<CharacterParts::CharacterComponent*>(sitter->GetLeftHand()) : sitter->GetRightHand();
        return hand->Transform()->LocalZ();
    };
    bool facingLeft = chair->Archive().dirX == -1;
    EXPECT_NE(backZ(facingLeft), 0.0) << "the side by the chair's back goes behind";
    EXPECT_EQ(backZ(!facingLeft), 0.0);
    Picture("wheelchair_rider");

    // facingLeft keeps the facing from before the turn, so the two checks swap sides: if the left
    // hand was behind, now the right one is.
    chair->FlipHorizontal(facingLeft);
    EXPECT_NE(backZ(!facingLeft), 0.0) << "turned round, the other side";
    EXPECT_EQ(backZ(facingLeft), 0.0);

    // Let go by a direct call, with no finger. Both hands must be back at 0, including the one
    // that the turn has just put behind.
    chair->ReleaseAttachItem(sitter);
    EXPECT_EQ(chair->Rider(), nullptr);
    EXPECT_EQ(backZ(true), 0.0);
    EXPECT_EQ(backZ(false), 0.0);
}

TEST_F(PatientPlayed, AVisitorWithAToyInHandRidesTheLiftToEveryFloorAndHomeAgainKeepingHatAndToy) {
    Open(ENTRANCE);
    constexpr const char* LOBBY_VIEW = "camera 9";
    constexpr const char* BUNNY_EARS = "14.15,3.8";  // above the armchair the toy bunny sits on
    constexpr const char* VISITORS_HAND = "C19/Body/RightHand/UpperArm/LowerArm";  // his free hand
    constexpr float INTO_THE_CABIN_X = 5.6f, ONTO_THE_FLOOR_Y = 2.4f;
    Run(LOBBY_VIEW);
    Run("drag " + std::string(BUNNY_EARS) + " " + VISITORS_HAND + HOLD);
    Wait(1);
    ASSERT_EQ(ParentOf("plush_bunny"), Scene::Get().GetItemById("C19"));
    Carry(Person("C19"), glm::vec2(INTO_THE_CABIN_X, ONTO_THE_FLOOR_Y));
    Run(LOBBY_VIEW);
    for (int floor : {2, 3, 4, 5, ENTRANCE}) {
        // Each lift has its own buttons, so the lift is named after the screen now showing: the
        // first tap is elevator_1/Btns/2, the last elevator_5/Btns/1.
        Run("tap elevator_" + std::to_string(Run("items")["screen"].get<int>()) + "/Btns/" + std::to_string(floor));
        Wait(RIDE_SECONDS + 1);
        ASSERT_EQ(Run("items")["screen"], floor);
        EXPECT_EQ(ParentOf("C19"), Scene::Get().GetItemById("elevator_" + std::to_string(floor)));
        EXPECT_EQ(ParentOf("plush_bunny"), Scene::Get().GetItemById("C19")) << "the toy stays in hand";
        EXPECT_EQ(ParentOf("hat_party"), Scene::Get().GetItemById("C19")) << "and the hat on";
        if (floor == 5) Picture("visitor_on_the_top_floor");
    }
}
