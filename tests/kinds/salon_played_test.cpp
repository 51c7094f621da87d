/*
 * Plays the salon's machines, beds and hand tools through text commands that stand for a finger
 * and a clock, then checks item state, sounds, logged problems and now and then takes a picture.
 * The fixture turns steps such as tapping a button, laying a person down or holding a tool at a
 * point into those commands, and a second fixture adds two guests and a wig stand for the tools.
 * Opening the room again plays the part of a restart, so a test looks up again whatever items it
 * goes on using. Many checks depend on how much waiting has gone before them, so the waits and the
 * presses between them belong together.
 */
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kinds/care_playtest.h"
#include "kinds/unselected/salon/face_lift_light_item.h"
#include "kinds/unselected/salon/face_lift_machine_bed_item.h"
#include "kinds/unselected/salon/face_lift_machine_item.h"
#include "kinds/unselected/salon/hair_dressing_machine_item.h"
#include "kinds/unselected/salon/hair_dryer_item.h"
#include "kinds/unselected/salon/hair_dye_item.h"
#include "kinds/unselected/salon/razor_item.h"
#include "kinds/unselected/salon/scanner_displayer_item.h"
#include "kinds/unselected/salon/scanner_item.h"
#include "kinds/unselected/salon/scissor_item.h"
#include "kinds/unselected/salon/vibrator_item.h"
#include "scene/play/item_factory.h"

// The salon's kinds under real fingers, in the salon fixture room, each through a restart where it keeps something.
namespace {

constexpr int SALON = 3;
constexpr float NEAR = 0.02f;  // units or degrees

namespace Script = ItemScriptTypeConst;

// The resources are chosen in the constructor because the room is opened later, in the test body,
// and has to find them already set.
struct SalonPlayed : CarePlaytest {
    SalonPlayed() { resources = MENDWELL_FIXTURE_RESOURCES; }

    // Falls back to Where for a node without a Collider, so a drawing that lacks its touch box
    // still gives a point to tap or drag.
    static glm::vec2 Centre(engine::Node* node) {
        auto* box = node->GetComponent<engine::Collider>();
        return box ? box->WorldCentre() : Where(node);
    }
    /// A finger taps the model child at `path` of `item` in the middle of its touch box.
    void Press(BaseItem* item, const std::string& path) {
        engine::Node* button = item->Model()->Find(path);
        // A fatal assertion leaves only this helper: the failure is recorded, but the test that
        // called it carries on.
        ASSERT_NE(button, nullptr) << path;
        Run("tap " + At(Centre(button)));
        // Kept short because callers check passing states straight after a press, such as the
        // hood's Error, which is over 0.4 seconds later.
        Run("wait 0.1");
    }
    /// Lays or sits the person down with the finger let go `above` the item's foot.
    void PutOn(CharacterItem* c, BaseItem* item, glm::vec2 above) {
        Carry(c, Where(item->GetNode()) + above);
        // Time to settle before the caller looks at who lies or sits where. The same helper also
        // takes a person off again when the offset points well clear of the item.
        Run("wait 1");
    }
    /// Finger 1 holds the tool so that its foot comes to `foot`, and keeps it there.
    void HoldToolAt(BaseItem* tool, glm::vec2 foot) {
        // The finger takes the tool by the middle of its touch box, while the goal is given for
        // the foot, so the two points differ all the way through. The tool is still held on
        // return; the caller ends it with LetGo.
        glm::vec2 finger = Centre(tool->Model());
        Frame(finger, foot);
        Run("down 1 " + Xy(finger));
        // Each round measures how far the foot still is from its goal and moves the finger by just
        // that much. With the finger at 4, the foot at 3 and the goal at 5, the finger goes to 6;
        // if the foot then rests at 4.8, the next round adds 0.2.
        for (int round = 0; round < 3; ++round) {
            glm::vec2 to = finger + (foot - Where(tool->GetNode()));
            // Counting from 1 to STEPS makes the last fraction exactly 1, so the finger ends on
            // the point itself and not one step short.
            for (int step = 1; step <= STEPS; ++step)
                Run("move 1 " + Xy(finger + (to - finger) * (static_cast<float>(step) / STEPS)));
            finger = to;
            Run("wait 0.2");
        }
    }
    bool Logged(const std::string& text) {
        const nlohmann::ordered_json answer = Run("log");
        // A problem without a message reads as no text instead of throwing.
        for (const auto& problem : answer["problems"])
            if (problem.value("message", "").find(text) != std::string::npos) return true;
        return false;
    }
    static glm::vec2 HeadMiddle(CharacterItem* c) { return Centre(c->GetHead()->Transform()); }

    // Pairs each script type with the class to build for it. As a member it exists before the test
    // body first opens the room.
    ItemFactory::ExtraRows rows{{
        {Script::SCANNER, ItemFactory::Make<ScannerItem>},
        {Script::SCANNER_DISPLAYER, ItemFactory::Make<ScannerDisplayerItem>},
        {Script::VIBRATOR, ItemFactory::Make<VibratorItem>},
        {Script::FACE_LIFT_MACHINE, ItemFactory::Make<FaceLiftMachineItem>},
        {Script::FACE_LIFT_MACHINE_BED, ItemFactory::Make<FaceLiftMachineBedItem>},
        {Script::FACE_LIFT_LIGHT, ItemFactory::Make<FaceLiftLightItem>},
        {Script::HAIR_DRESSING_MACHINE, ItemFactory::Make<HairDressingMachineItem>},
        {Script::HAIR_DRYER, ItemFactory::Make<HairDryerItem>},
        {Script::HAIR_DYE, ItemFactory::Make<HairDyeItem>},
        {Script::RAZOR, ItemFactory::Make<RazorItem>},
        {Script::SCISSOR, ItemFactory::Make<ScissorItem>},
    }};
};

}  // namespace

TEST_F(SalonPlayed, TheRoomShowsEveryKind) {
    Open(SALON);
    for (const char* id : {"salon_scanner", "salon_scanner_screen", "salon_vibration_bed", "salon_face_lift_machine",
                           "salon_face_lift_bed", "salon_face_lift_lamp", "salon_hair_station", "salon_hair_dryer",
                           "salon_hair_dye", "salon_razor", "salon_scissors"})
        EXPECT_NE(Scene::Get().GetItemById(id), nullptr) << id;
    // Three camera stops 12 units apart; the cast to int names the pictures salon_5, salon_17 and
    // salon_29.
    for (float x : {5.0f, 17.0f, 29.0f}) {
        Run("camera " + std::to_string(x));
        Run("wait 0.3");
        Picture("salon_" + std::to_string(static_cast<int>(x)));
    }
}

// Drags the probe beyond its limits and then to a spot inside them, lays a patient on the bed,
// restarts, and last takes the patient off.
TEST_F(SalonPlayed, TheProbeSlidesInItsBoxTheScreenFollowsAndTheBedShakesUnderAPatient) {
    Open(SALON);
    auto* probe = Item<ScannerItem>("salon_scanner");
    auto* screen = Item<ScannerDisplayerItem>("salon_scanner_screen");
    auto* bed = Item<VibratorItem>("salon_vibration_bed");
    CharacterItem* patient = Person("C16");
    ASSERT_TRUE(probe && screen && bed && patient);
    engine::Node* pole = probe->Model()->Find("Pole");
    float poleX = pole->Position().x;

    // Pushed far to the left and down, the probe stops at the box's corner; the picture moves the other way.
    glm::vec2 head = Centre(probe->Model());
    Run("camera " + std::to_string(head.x - 2.0f));
    Run("drag " + At(head) + " " + At(head + glm::vec2(-2.0f, -1.0f)) + " 0.2");
    EXPECT_NEAR(probe->Offset().x, ScannerItem::MIN_X, NEAR);
    EXPECT_NEAR(probe->Offset().y, ScannerItem::MIN_Y, NEAR);
    EXPECT_NEAR(pole->Position().x, poleX, NEAR) << "the pole keeps its place across";
    // The picture moves by -0.3 of the probe's offset across and -0.91 of it upward, so 0.3 and
    // 0.455 belong to a corner at (-1, -0.5).
    EXPECT_NEAR(screen->PictureOffset().x, 0.3f, NEAR);
    EXPECT_NEAR(screen->PictureOffset().y, 0.455f, NEAR);
    // Up it goes no further than 1.7 above its rest, and never right of it.
    head = Centre(probe->Model());
    // From the corner at (-1, -0.5) this drag asks for (0.5, 2.5), which is past both upper
    // limits, so one drag tests the two of them.
    Run("drag " + At(head) + " " + At(head + glm::vec2(1.5f, 3.0f)) + " 0.2");
    EXPECT_NEAR(probe->Offset().x, ScannerItem::MAX_X, NEAR);
    EXPECT_NEAR(probe->Offset().y, ScannerItem::MAX_Y, NEAR);
    head = Centre(probe->Model());
    Run("drag " + At(head) + " " + At(head + glm::vec2(-0.5f, -1.0f)) + " 0.2");
    // Nothing is cut off this time: from (0, 1.7) the drag by (-0.5, -1) ends at (-0.5, 0.7). A
    // spot away from the limits and from the rest position suits the restart check, since the
    // probe could not come back to it by default.
    glm::vec2 left = probe->Offset();
    EXPECT_NEAR(left.x, -0.5f, NEAR);
    EXPECT_NEAR(left.y, 0.7f, NEAR);

    // A patient lying still on the bed sets its mattress shaking, humming, and lights the screen.
    engine::Node* mattress = bed->Platforms().front().Get();
    // A copy of the position, not a pointer into the room, so it can still be compared after the
    // restart.
    glm::vec3 rest = mattress->LocalPosition();
    Sounds();
    PutOn(patient, bed, glm::vec2(0.2f, 2.2f));
    ASSERT_EQ(bed->Character(), patient);
    EXPECT_TRUE(Heard("sound_vibrator"));
    auto* picture = screen->Model()->Find("Displayer")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    // The red channel alone tells lit from dark: 1 with a patient on the bed, 0 once the patient
    // is gone.
    EXPECT_EQ(picture->color.r, 1.0f);
    bool shook = false;
    // A shaking mattress can pass through its rest position at the moment it is looked at, so up
    // to five looks are taken, 0.05 seconds apart, and one that differs is enough.
    for (int frame = 0; frame < 5 && !shook; ++frame) {
        Run("wait 0.05");
        shook = mattress->LocalPosition() != rest;
    }
    EXPECT_TRUE(shook);
    Picture("vibration_bed");

    // The next day the probe and the picture are where they were left, and the patient still lies there.
    Open(SALON);
    probe = Item<ScannerItem>("salon_scanner");
    screen = Item<ScannerDisplayerItem>("salon_scanner_screen");
    bed = Item<VibratorItem>("salon_vibration_bed");
    patient = Person("C16");
    ASSERT_TRUE(probe && screen && bed && patient);
    EXPECT_NEAR(probe->Offset().x, left.x, NEAR);
    EXPECT_NEAR(probe->Offset().y, left.y, NEAR);
    // The same factors as before the restart: an offset of (-0.5, 0.7) gives a picture at (0.15,
    // -0.637).
    EXPECT_NEAR(screen->PictureOffset().x, -0.3f * left.x, NEAR);
    EXPECT_NEAR(screen->PictureOffset().y, -0.91f * left.y, NEAR);
    EXPECT_EQ(bed->Character(), patient);

    // Taken off, the mattress settles and the screen goes dark.
    PutOn(patient, bed, glm::vec2(-3.5f, 1.0f));
    EXPECT_EQ(bed->Character(), nullptr);
    Run("wait 0.1");
    // Compared exactly, without NEAR: the mattress has to return to its rest position, not just
    // come close to it.
    EXPECT_EQ(bed->Platforms().front()->LocalPosition(), rest);
    picture = screen->Model()->Find("Displayer")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->color.r, 0.0f);
}

TEST_F(SalonPlayed, TheFaceLiftMachineCopiesAFaceChangesItAndGivesItBackBehindTheCurtain) {
    using Anim = FaceLiftMachineItem::Anim;
    Open(SALON);
    auto* machine = Item<FaceLiftMachineItem>("salon_face_lift_machine");
    auto* bed = Item<FaceLiftMachineBedItem>("salon_face_lift_bed");
    CharacterItem* patient = Person("C03");
    ASSERT_TRUE(machine && bed && patient);
    // The bed is a child item of the machine, and the patient later becomes a child of the bed;
    // that chain links the buttons to the face they change.
    ASSERT_EQ(bed->ParentItem(), machine);
    Run("camera " + std::to_string(Where(machine->GetNode()).x + 3.0f));

    // With nobody on the bed the green button only complains.
    Sounds();
    Press(machine, "Btns/BtnConfirm");
    EXPECT_TRUE(Heard("sound_error"));
    EXPECT_EQ(machine->GetAnim(), Anim::Static);
    EXPECT_NEAR(machine->CurtainX(), FaceLiftMachineItem::ORIGINAL_X, NEAR);

    // The eyes button goes round from the last eyes to the first.
    while (machine->EyeId() != FaceLiftMachineItem::MAX_EYE_ID) Press(machine, "Btns/Btn1");
    Press(machine, "Btns/Btn1");
    EXPECT_EQ(machine->EyeId(), 1);

    // Lying down, the patient shows her face in the preview; her skin is not in the table, so the first colour shows.
    PutOn(patient, bed, glm::vec2(1.0f, 2.2f));
    ASSERT_EQ(patient->ParentItem(), bed);
    EXPECT_EQ(machine->EyeId(), patient->GetEyeId());
    EXPECT_EQ(machine->NoseId(), patient->GetNoseId());
    EXPECT_EQ(machine->BrowId(), patient->GetBrowId());
    EXPECT_EQ(machine->MouthId(), patient->GetMouthId());
    EXPECT_EQ(machine->FeatureId(), patient->GetFeatureId());
    EXPECT_EQ(machine->ColorIndex(), 0);

    // New eyes and a darker skin, then the curtain.
    int eyes = patient->GetEyeId() + 1, brows = patient->GetBrowId() + 1;
    Press(machine, "Btns/Btn1");
    // Btn3 steps the brows and Btn6 the skin colour; three presses of Btn6 take the colour index
    // from 0 to 3.
    Press(machine, "Btns/Btn3");
    Press(machine, "Btns/Btn6");
    Press(machine, "Btns/Btn6");
    Press(machine, "Btns/Btn6");
    ASSERT_EQ(machine->ColorIndex(), 3);
    Sounds();
    Press(machine, "Btns/BtnConfirm");
    EXPECT_TRUE(Heard("sound_face_lift_machine_1"));
    EXPECT_EQ(machine->GetAnim(), Anim::MoveRight);
    EXPECT_FALSE(patient->Coll()->Enabled()) << "behind the curtain she cannot be picked up";
    Press(machine, "Btns/Btn1");
    EXPECT_EQ(machine->EyeId(), eyes) << "buttons are dead while the curtain moves";
    // Counting waits from the confirm button, the two presses make 0.2 seconds and this makes 1.2:
    // the curtain is across and the old face still there. At 2.7 the new face is on and the
    // patient can be touched again, and at 3.8 the machine is back to Static.
    Run("wait 1");
    EXPECT_EQ(machine->GetAnim(), Anim::StayRight);
    EXPECT_NEAR(machine->CurtainX(), FaceLiftMachineItem::TARGET_X, NEAR);
    Picture("face_lift_curtain");
    EXPECT_NE(patient->GetEyeId(), eyes) << "the new face comes only once the curtain has stayed";
    Run("wait 1.5");
    EXPECT_EQ(patient->GetEyeId(), eyes);
    EXPECT_EQ(patient->GetBrowId(), brows);
    EXPECT_EQ(patient->GetBodyColor(), FaceLiftMachineItem::colors[3]);
    EXPECT_TRUE(patient->Coll()->Enabled());
    Run("wait 1.1");
    EXPECT_EQ(machine->GetAnim(), Anim::Static);
    EXPECT_NEAR(machine->CurtainX(), FaceLiftMachineItem::ORIGINAL_X, NEAR);
    Picture("face_lift_done");

    // The next day the preview and the patient both keep the new face.
    Open(SALON);
    machine = Item<FaceLiftMachineItem>("salon_face_lift_machine");
    patient = Person("C03");
    ASSERT_TRUE(machine && patient);
    EXPECT_EQ(machine->EyeId(), eyes);
    EXPECT_EQ(machine->BrowId(), brows);
    EXPECT_EQ(machine->ColorIndex(), 3);
    EXPECT_EQ(patient->GetEyeId(), eyes);
    EXPECT_EQ(patient->GetBodyColor(), FaceLiftMachineItem::colors[3]);
}

TEST_F(SalonPlayed, TheLampSwingsTapByTapAndComesBackAtTheAngleItWasLeftAt) {
    using State = FaceLiftLightItem::State;
    // Each row is what one more tap should lead to, and the last row closes the circle. Point2 and
    // Point4 share the angle 20, so the angle alone cannot tell which way the lamp goes next; the
    // state has to be checked and kept as well.
    const struct {
        State state;
        float angle;
    } swings[] = {{State::Point2, 20.0f}, {State::Point3, 40.0f}, {State::Point4, 20.0f}, {State::Point1, 0.0f}};
    Open(SALON);
    for (const auto& swing : swings) {
        auto* lamp = Item<FaceLiftLightItem>("salon_face_lift_lamp");
        ASSERT_NE(lamp, nullptr);
        Run("camera " + std::to_string(Where(lamp->GetNode()).x - 1.0f));
        Sounds();
        Run("tap " + At(Centre(lamp->Model())));
        EXPECT_TRUE(Heard("sound_face_lift_light"));
        // Falls within the swing begun by the first tap. If it counted, the first round would find
        // Point3 instead of Point2.
        Run("tap " + At(Centre(lamp->Model())));
        EXPECT_EQ(lamp->GetState(), swing.state) << "a tap while it swings does nothing";
        Run("wait 1.1");
        EXPECT_NEAR(lamp->JointAngle(), swing.angle, NEAR);
        // Reopening inside the loop makes each later tap start from a restored lamp, so a wrongly
        // restored state would also show in the next row.
        Open(SALON);
        lamp = Item<FaceLiftLightItem>("salon_face_lift_lamp");
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->GetState(), swing.state);
        EXPECT_NEAR(lamp->JointAngle(), swing.angle, NEAR) << "restored at the angle the taps left";
    }
}

TEST_F(SalonPlayed, TheHoodGivesWhoeverSitsUnderItTheChosenHairstyle) {
    using State = HairDressingMachineItem::State;
    Open(SALON);
    auto* station = Item<HairDressingMachineItem>("salon_hair_station");
    CharacterItem* guest = Person("C03");
    ASSERT_TRUE(station && guest);
    Run("camera " + std::to_string(Where(station->GetNode()).x));
    EXPECT_EQ(station->HairId(), 1) << "a new station starts on its first hairstyle";
    Press(station, "Display/LeftBtn");
    EXPECT_EQ(station->HairId(), 16) << "left of the first is the last";
    Press(station, "Display/RightBtn");
    EXPECT_EQ(station->HairId(), 1);

    // Nobody in the chair: the hood dips and comes back, and that is all.
    Sounds();
    Press(station, "HeadCover/ConfirmBtn");
    EXPECT_TRUE(Heard("sound_error"));
    EXPECT_EQ(station->GetState(), State::Error);
    // The hood's height falls as it comes down, so a value below UP_POSITION shows that it really
    // dipped and did not merely change state.
    EXPECT_LT(station->HoodY(), HairDressingMachineItem::UP_POSITION);
    Run("wait 0.4");
    EXPECT_EQ(station->GetState(), State::Static);
    EXPECT_NEAR(station->HoodY(), HairDressingMachineItem::UP_POSITION, NEAR);

    // Must differ from the hair the guest already has, or the checks before and after the change
    // could not tell them apart: hairstyle 3 leads to 4, anything else to 3.
    int style = guest->GetHairId() == 3 ? 4 : 3;
    while (station->HairId() != style) Press(station, "Display/RightBtn");
    Picture("hair_station_display");
    BaseItem* chair = Scene::Get().GetItemById("salon_chair");
    ASSERT_NE(chair, nullptr);
    PutOn(guest, chair, glm::vec2(0.0f, 2.0f));
    ASSERT_EQ(guest->ParentItem(), chair);
    Press(station, "HeadCover/ConfirmBtn");
    EXPECT_EQ(station->GetState(), State::MoveDown);
    EXPECT_FALSE(guest->Coll()->Enabled());
    Press(station, "Display/RightBtn");
    EXPECT_EQ(station->HairId(), style) << "the arrows are dead while the hood moves";
    // In waits since the confirm button, the hood is down at 0.9 seconds with the old hair still
    // on, the new hair is there at 1.6, and the station is Static again at 3.8.
    Run("wait 0.7");
    EXPECT_NEAR(station->HoodY(), HairDressingMachineItem::DOWN_POSITION, NEAR);
    Picture("hair_station_down");
    EXPECT_NE(guest->GetHairId(), style);
    Run("wait 0.7");
    EXPECT_EQ(guest->GetHairId(), style);
    EXPECT_TRUE(guest->Coll()->Enabled());
    Run("wait 2.2");
    EXPECT_EQ(station->GetState(), State::Static);
    EXPECT_NEAR(station->HoodY(), HairDressingMachineItem::UP_POSITION, NEAR);
    Picture("hair_station_done");

    Open(SALON);
    station = Item<HairDressingMachineItem>("salon_hair_station");
    guest = Person("C03");
    ASSERT_TRUE(station && guest);
    EXPECT_EQ(station->HairId(), style);
    EXPECT_EQ(guest->GetHairId(), style);
}

namespace {

/// The hand tools, with a second guest brought beside the first and the wig stand's head made a head that takes hats.
struct SalonToolsPlayed : SalonPlayed {
    static constexpr float BESIDE = 2.0f;  // units between the two guests

    // Serves both as the start of a test and as its restart. It fills first, second and standHead
    // anew, and if a lookup fails it returns early with the failure recorded.
    void OpenWithGuests() {
        Open(SALON);
        first = Person("C04");
        second = Person("C03");
        ASSERT_TRUE(first && second);
        // The distance is signed, so the second guest has to stand to the right of the first. With
        // the first at 10, a second at 12.3 stays, while one at 8 is 4 off and gets carried over.
        // After a restart she normally stands where she was left and needs no second carry.
        if (std::abs(Where(second->GetNode()).x - Where(first->GetNode()).x - BESIDE) > 0.5f)
            Carry(second, Where(first->GetNode()) + glm::vec2(BESIDE, HIPS_TO_MIDDLE + 0.2f));
        BaseItem* stand = Scene::Get().GetItemById("salon_head_stand");
        ASSERT_NE(stand, nullptr);
        standHead = stand->Model()->Find("Head");
        ASSERT_NE(standHead, nullptr);
        // Added only when the head has no trigger yet, so it never ends up with two.
        if (!standHead->GetComponent<ItemComponentTrigger>())
            standHead->AddComponent<ItemComponentTrigger>()->Init(stand, ItemComponentTrigger::Type::Head, {}, {}, {});
    }
    /// Holds the tool against the middle of `head` for `seconds` more, then puts it back where it lay.
    void Cut(BaseItem* tool, glm::vec2 head, float seconds) {
        glm::vec2 home = Centre(tool->Model());
        // Shifts the foot by the same amount that brings the tool's middle onto the head. With the
        // middle at (3, 1), the foot at (3, 0) and the head at (7, 4), the foot goes to (7, 3).
        HoldToolAt(tool, Where(tool->GetNode()) + (head - home));
        // Comes on top of the three waits of 0.2 in HoldToolAt, so a call with 0.8 holds the tool
        // for about 1.4 seconds.
        Run("wait " + std::to_string(seconds));
        // HoldToolAt keeps its corrected finger position to itself, so the way back starts from
        // the last point the driver has for finger 1, without a jump.
        glm::vec2 finger = driver->LastPoint(1);
        for (int step = 1; step <= STEPS; ++step)
            Run("move 1 " + Xy(finger + (home - finger) * (static_cast<float>(step) / STEPS)));
        LetGo();
    }
    // These three point into the room opened last; OpenWithGuests has to run before they are used
    // and again after a restart.
    CharacterItem* first = nullptr;
    CharacterItem* second = nullptr;
    engine::Node* standHead = nullptr;
};

constexpr glm::vec2 DRYER_REACH{1.6f, -0.96f};  // from a head's middle to where the dryer's foot blows at it
// The same kind of offset for the dye: a head with its middle at (10, 5) puts the foot at (11.5,
// 3.88), to the right of the head and below it.
constexpr glm::vec2 DYE_REACH{1.5f, -1.12f};

}  // namespace

TEST_F(SalonToolsPlayed, TheDryerBlowsTheHairOfTheHeadItPointsAt) {
    OpenWithGuests();
    auto* dryer = Item<HairDryerItem>("salon_hair_dryer");
    ASSERT_NE(dryer, nullptr);
    HoldToolAt(dryer, HeadMiddle(first) + DRYER_REACH);
    EXPECT_EQ(dryer->Target(), first);
    engine::Node* hair = first->GetFrontHair()->Transform();
    bool fluttered = false;
    // Fluttering hair can cross zero just when it is looked at, so several looks are taken and one
    // turned lock is enough.
    for (int frame = 0; frame < 5 && !fluttered; ++frame) {
        Run("wait 0.05");
        fluttered = hair->LocalRotation() != 0.0f;
    }
    EXPECT_TRUE(fluttered);
    Picture("hair_dryer");

    // Goes over without letting go in between, so the dryer itself has to drop the first head and
    // put its hair back to exactly 0.
    HoldToolAt(dryer, HeadMiddle(second) + DRYER_REACH);
    EXPECT_EQ(dryer->Target(), second);
    EXPECT_EQ(hair->LocalRotation(), 0.0f) << "the first head's hair settles";
    LetGo();
    EXPECT_EQ(dryer->Target(), nullptr);
    EXPECT_EQ(second->GetFrontHair()->Transform()->LocalRotation(), 0.0f);
}

TEST_F(SalonToolsPlayed, TheDyeColoursTheHairByDegreesAndTheColourStays) {
    OpenWithGuests();
    auto* dye = Item<HairDyeItem>("salon_hair_dye");
    ASSERT_TRUE(dye && dye->itemData());
    const Color32 pink = dye->itemData()->color;
    const Color32 before = first->GetHairColor();
    HoldToolAt(dye, HeadMiddle(first) + DYE_REACH);
    EXPECT_EQ(dye->Target(), first);
    Picture("hair_dye");
    LetGo();
    Color32 part = first->GetHairColor();
    // A channel may rise or fall on its way to the dye's colour, so the bounds are sorted first:
    // from 200 to 120, 150 passes and 210 does not. The ends count too, since a channel equal in
    // both colours does not move.
    auto between = [](uint8_t from, uint8_t to, uint8_t now) {
        return std::min(from, to) <= now && now <= std::max(from, to);
    };
    EXPECT_TRUE(part != before && part != pink) << "taken away early, the hair keeps a shade on the way";
    EXPECT_TRUE(between(before.r, pink.r, part.r) && between(before.g, pink.g, part.g) &&
                between(before.b, pink.b, part.b));

    HoldToolAt(dye, HeadMiddle(first) + DYE_REACH);
    // A full DYE_SECONDS on top of the holding time, enough to reach the dye's exact colour from
    // whatever shade the first try left.
    Run("wait " + std::to_string(HairDyeItem::DYE_SECONDS));
    LetGo();
    EXPECT_EQ(first->GetHairColor(), pink);

    OpenWithGuests();
    EXPECT_EQ(first->GetHairColor(), pink);
}

TEST_F(SalonToolsPlayed, TheRazorShavesOnlyAPersonsHeadAndOnlyWhenHeldThere) {
    OpenWithGuests();
    auto* razor = Item<RazorItem>("salon_razor");
    ASSERT_NE(razor, nullptr);
    int hair = first->GetHairId();
    // Hair id 0 is a bald head; a guest who started that way would make the shaving check below
    // pass without any shaving.
    ASSERT_NE(hair, 0);

    // The wig stand's head takes hats, but it is nobody: the razor leaves it alone.
    Sounds();
    HoldToolAt(razor, Where(razor->GetNode()) + (Centre(standHead) - Centre(razor->Model())));
    EXPECT_EQ(razor->Target(), nullptr);
    Run("wait 1");
    LetGo();
    EXPECT_FALSE(Heard("sound_blink"));

    // Brushed past a head and away at once, nothing happens.
    glm::vec2 grip = Centre(razor->Model());
    Run("drag " + At(grip) + " " + At(HeadMiddle(first)) + " 0.1");
    // Long enough for a late cut to show, as the real one below needs less holding than this.
    Run("wait 1");
    EXPECT_EQ(first->GetHairId(), hair);

    Sounds();
    Cut(razor, HeadMiddle(first), 0.8f);
    EXPECT_EQ(first->GetHairId(), 0);
    EXPECT_TRUE(Heard("sound_blink"));
    Picture("shaved");

    OpenWithGuests();
    EXPECT_EQ(first->GetHairId(), 0);
}

TEST_F(SalonToolsPlayed, TheScissorsCutANewHairstyleFromTheirRange) {
    OpenWithGuests();
    auto* scissors = Item<ScissorItem>("salon_scissors");
    auto* narrow = Item<ScissorItem>("salon_scissors_narrow");
    ASSERT_TRUE(scissors && narrow);

    HoldToolAt(scissors, Where(scissors->GetNode()) + (Centre(standHead) - Centre(scissors->Model())));
    // Snipping and cutting are separate: the blades move at any head that takes hats, but Target
    // is set only for a person.
    EXPECT_TRUE(scissors->Snipping());
    EXPECT_EQ(scissors->Target(), nullptr) << "a wig stand's head is nobody's";
    LetGo();
    EXPECT_FALSE(scissors->Snipping());

    int hair = second->GetHairId();
    Cut(scissors, HeadMiddle(second), 0.8f);
    int style = second->GetHairId();
    EXPECT_NE(style, hair);
    EXPECT_GE(style, 1);
    EXPECT_LE(style, 16);
    Picture("cut");
    // One lucky draw would prove little, so each current hairstyle gets 20 draws, 320 in all; each
    // must stay within 1 to 16 and differ from the hairstyle passed in.
    for (int id = 1; id <= 16; ++id)
        for (int draw = 0; draw < 20; ++draw) {
            int next = scissors->NewHairId(id);
            EXPECT_TRUE(next != id && next >= 1 && next <= 16) << id << " gave " << next;
        }

    OpenWithGuests();
    EXPECT_EQ(second->GetHairId(), style);

    // Scissors with only two hairstyles have nothing to choose from: they say so and leave a head bald.
    narrow = Item<ScissorItem>("salon_scissors_narrow");
    ASSERT_NE(narrow, nullptr);
    Run("log");
    Cut(narrow, HeadMiddle(first), 0.8f);
    EXPECT_EQ(first->GetHairId(), 0);
    // The logged text says that the scissors have no hairstyles configured to cut, and ends with
    // the item's id.
    EXPECT_TRUE(Logged("剪刀未配置可剪发型：salon_scissors_narrow"));
}

// Creates a bare item of each kind, taps and drags it, then looks for the complaints in the log
// and for the items themselves after a restart.
TEST_F(SalonPlayed, AKindWhoseDrawingLacksItsPartsSaysSoAndStillPlays) {
    const char* kinds[] = {"scanner",       "scanner_screen", "vibration_bed", "face_lift_machine",
                           "face_lift_bed", "face_lift_lamp", "hair_station",  "hair_dryer",
                           "hair_dye",      "razor",          "scissors"};
    Open(SALON);
    Run("log");
    glm::vec2 at(12.0f, 2.6f);
    Run("camera " + std::to_string(at.x));
    for (const char* kind : kinds) {
        std::string id = std::string("salon_bare_") + kind;
        BaseItem* item = Scene::Get().CreateItem(id, at, 0);
        ASSERT_NE(item, nullptr) << id;
        Run("wait 0.5");
        // Taken after the wait, so that it follows the item if it moved after being created.
        glm::vec2 middle = Centre(item->Model());
        Run("tap " + At(middle));
        Run("drag " + At(middle) + " " + At(middle + glm::vec2(0.5f, 0.5f)) + " 0.2");
        Run("wait 1");
    }
    std::string logged;
    const nlohmann::ordered_json answer = Run("log");
    // Joined into one text so that the order of the messages does not matter. A match shows that
    // some item complained, not which one.
    for (const auto& problem : answer["problems"]) logged += problem.value("message", "") + "\n";
    for (const char* line :
         {"has no pole", "has no picture", "has no mattress", "lacks its preview head", "has no joint",
          "lacks its hood or its display", "has no range of hairstyles", "lacks a blade"})
        EXPECT_NE(logged.find(line), std::string::npos) << line;
    Open(SALON);
    for (const char* kind : kinds)
        EXPECT_NE(Scene::Get().GetItemById(std::string("salon_bare_") + kind), nullptr) << kind << " kept";
}

TEST_F(SalonPlayed, APersonTakenAwayInTheMiddleOfARunLeavesTheMachinesToFinish) {
    Open(SALON);
    auto* machine = Item<FaceLiftMachineItem>("salon_face_lift_machine");
    auto* station = Item<HairDressingMachineItem>("salon_hair_station");
    auto* bed = Item<VibratorItem>("salon_vibration_bed");
    BaseItem* faceBed = Scene::Get().GetItemById("salon_face_lift_bed");
    BaseItem* chair = Scene::Get().GetItemById("salon_chair");
    ASSERT_TRUE(machine && station && bed && faceBed && chair);

    PutOn(Person("C03"), faceBed, glm::vec2(1.0f, 2.2f));
    Run("camera " + std::to_string(Where(machine->GetNode()).x + 3.0f));
    Press(machine, "Btns/BtnConfirm");
    ASSERT_EQ(machine->GetAnim(), FaceLiftMachineItem::Anim::MoveRight);
    // Lands in the curtain's stay, after it has closed and before the new face is due, so the
    // machine has to go on without the patient it was about to change.
    Run("wait 1.2");
    ASSERT_TRUE(Scene::Get().RemoveItem(Person("C03"), true));
    // With the 1.3 seconds already waited this makes 4.3, more than the 3.8 that a whole run takes
    // in the face lift test.
    Run("wait 3");
    EXPECT_EQ(machine->GetAnim(), FaceLiftMachineItem::Anim::Static);
    EXPECT_NEAR(machine->CurtainX(), FaceLiftMachineItem::ORIGINAL_X, NEAR);

    PutOn(Person("C16"), bed, glm::vec2(0.2f, 2.2f));
    ASSERT_NE(bed->Character(), nullptr);
    ASSERT_TRUE(Scene::Get().RemoveItem(Person("C16"), true));
    // Nobody carries the patient off here, so the bed has to notice the removal by itself, and
    // soon.
    Run("wait 0.1");
    EXPECT_EQ(bed->Character(), nullptr);
    EXPECT_EQ(bed->Platforms().front()->LocalPosition(), glm::vec3(0.0f)) << "the mattress settles";

    PutOn(Person("C04"), chair, glm::vec2(0.0f, 2.0f));
    Run("camera " + std::to_string(Where(station->GetNode()).x));
    Press(station, "HeadCover/ConfirmBtn");
    ASSERT_EQ(station->GetState(), HairDressingMachineItem::State::MoveDown);
    // The guest goes while the hood is still on its way down, before the hairstyle is given; the 4
    // seconds after it outlast a whole run of the station.
    ASSERT_TRUE(Scene::Get().RemoveItem(Person("C04"), true));
    Run("wait 4");
    EXPECT_EQ(station->GetState(), HairDressingMachineItem::State::Static);
    EXPECT_NEAR(station->HoodY(), HairDressingMachineItem::UP_POSITION, NEAR);
}
