#include <cmath>
#include <string>
#include <vector>

#include "care_playtest.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/exam/needle_tubing_item.h"
#include "kinds/hospital/face/face_spray_item.h"
#include "kinds/hospital/scanners/body_scanner_item.h"
#include "kinds/hospital/thermometers/thermometer_item.h"
#include "kinds/hospital/tools/infusion_bracelet_item.h"
#include "kinds/hospital/tools/stethoscope_box_item.h"
#include "kinds/hospital/tools/stethoscope_item.h"
#include "scene/play/scene.h"

// A child's round of the hospital, with fingers alone: she sprays three people sneezy in the lab and rides the lift
// down to the clinics with all of them. There she takes a temperature, listens to a chest with the stethoscope's case
// in the doctor's hand, cures one patient with the syringe and one with a pill in the body scanner, and takes the third
// to the ward, where the drip cures her. The game is started again on the way, and nobody and nothing is lost.
namespace {

constexpr int CLINICS = 2, WARD = 3, LAB = 5;
constexpr const char* PATIENTS[] = {"C10", "C13", "C11"};  // the canteen floor's three, who stand in the lab
constexpr float LAB_X[] = {44.0f, 47.5f, 51.0f};           // where they wait side by side, by the sneezy spray
constexpr float CABIN_X = 5.6f, CABIN_Y = 2.95f;           // a rider's middle over the lift cabin's floor
constexpr float FLOOR_Y = 0.3f;
constexpr float HOP = 7.0f;                        // the most a finger carries someone at a time
constexpr int MAX_HOPS = 12;                       // the whole floor, and more
constexpr float CABIN_SPOT = 0.7f;                 // between riders in the cabin
constexpr glm::vec2 NOZZLE_TO_FACE{-1.2f, 1.17f};  // from the spray's foot to a face its mist reaches
constexpr double SNEEZE_SECONDS = 1.3;             // a whole second in the mist, and a little
constexpr double RIDE_SECONDS = 4;
constexpr float DESK_SIDE_X = 17.0f;     // beside the doctor's desk, within reach of the medicine cabinet
constexpr float BY_THE_DOCTOR = 1.6f;    // units to the right of whoever holds the stethoscope's case
constexpr float INSIDE_THE_ARCH = 2.0f;  // above the body scanner's foot
constexpr float BY_THE_DRIP_X = 41.6f;   // between the drip stand and the window bed
constexpr const char* SCANNED = "C17";   // who waits by the body scanner
constexpr const char* DOCTOR = "C02";    // the clinics' doctor, who holds the stethoscope's case

using Type = ItemComponentTrigger::Type;

struct StoryCurePlayed : CarePlaytest {
    static glm::vec2 Part(CharacterItem* person, Type type) {
        std::vector<ItemComponentTrigger*> triggers;
        person->GetNode()->GetComponentsInChildren(triggers, true);
        for (ItemComponentTrigger* trigger : triggers)
            if (trigger->type == type) return Where(trigger->GetNode());
        ADD_FAILURE() << "no such part";
        return glm::vec2(0);
    }
    /// Carries the person, a few steps at a time, until she is let go at `to`.
    void Walk(CharacterItem* c, glm::vec2 to) {
        for (int hop = 0; hop < MAX_HOPS; ++hop) {
            float x = Where(c->GetNode()).x;
            if (std::abs(to.x - x) <= HOP) break;
            Carry(c, glm::vec2(x + (to.x > x ? HOP : -HOP), FLOOR_Y + 1.0f));
            if (Where(c->GetNode()).x == x) return ADD_FAILURE() << c->Id() << " stays at " << x;
        }
        Carry(c, to);
    }
    /// Each rider has her own spot in the cabin, so that nobody is let go onto another.
    void IntoTheCabin(CharacterItem* c, const std::string& cabin, int spot) {
        Walk(c, glm::vec2(CABIN_X + CABIN_SPOT * static_cast<float>(spot - 1), CABIN_Y));
        EXPECT_EQ(c->ParentItem(), Scene::Get().GetItemById(cabin)) << c->Id() << " rides in " << cabin;
    }
    void Ride(const std::string& cabin, int floor) {
        Run("camera 9");
        Run("tap " + cabin + "/Btns/" + std::to_string(floor));
        Run("wait " + std::to_string(RIDE_SECONDS));
        ASSERT_EQ(Run("items")["screen"], floor);
    }
    /// Finger 1 takes up the sneezy spray and keeps it.
    Face1aSprayItem* TakeTheSpray() {
        auto* spray = Item<Face1aSprayItem>("face_spray");
        if (spray) Run("down 1 " + Xy(driver->PlaceToWorld("face_spray")));
        return spray;
    }
    /// Holds the spray in finger 1 before her face for a whole second.
    void Spray(Face1aSprayItem* spray, CharacterItem* c) {
        Run("camera " + std::to_string(Where(c->GetNode()).x));
        glm::vec2 at = Mouth(c) + glm::vec2(0.0f, 0.2f) - NOZZLE_TO_FACE;
        glm::vec2 finger = at;
        for (int tries = 0; tries < 4; ++tries) {
            Run("move 1 " + Xy(finger));
            Run("wait 0.15");
            finger += at - Where(spray->GetNode());
        }
        EXPECT_EQ(spray->Target(), c);
        Run("wait " + std::to_string(SNEEZE_SECONDS));
    }
    /// Everyone of the story, on the floor now shown, with nothing left out.
    std::vector<CharacterItem*> Patients() {
        std::vector<CharacterItem*> found;
        for (const char* id : PATIENTS) found.push_back(Person(id));
        return found;
    }
};

}  // namespace

TEST_F(StoryCurePlayed, SprayedSneezyInTheLabTheyRideDownAndAreCuredInTheClinicsAndTheWardWithNothingLost) {
    Open(LAB);
    std::vector<CharacterItem*> people = Patients();
    for (CharacterItem* c : people) ASSERT_TRUE(c);
    for (size_t i = 0; i < people.size(); ++i) Walk(people[i], glm::vec2(LAB_X[i], FLOOR_Y + 1.0f));
    Run("camera " + std::to_string(driver->PlaceToWorld("face_spray").x));
    Face1aSprayItem* spray = TakeTheSpray();
    ASSERT_TRUE(spray);
    for (CharacterItem* c : people) {
        Sounds();
        Spray(spray, c);
        EXPECT_TRUE(c->GetIsIll()) << c->Id() << " sneezes";
        EXPECT_TRUE(Heard("sound_explode"));
    }
    Run("move 1 " + Xy(glm::vec2(LAB_X[2] + 2.0f, FLOOR_Y + 0.5f)));  // set down on the floor, clear of everyone
    LetGo();
    Picture("story_cure_1_sneezy");
    for (int i = 0; i < 3; ++i) IntoTheCabin(people[static_cast<size_t>(i)], "elevator_5", i);
    Picture("story_cure_2_in_the_lift");
    ASSERT_FALSE(HasFailure()) << "the story stops where the child could not go on";
    Ride("elevator_5", CLINICS);
    Picture("story_cure_3_clinics");

    // The child leaves and comes back: the three wait in the clinics' cabin, still sneezy.
    size_t items = Run("items")["items"].size();
    Open(CLINICS);
    EXPECT_EQ(Run("items")["items"].size(), items);
    people = Patients();
    for (CharacterItem* c : people) {
        ASSERT_TRUE(c);
        EXPECT_EQ(c->ParentItem(), Scene::Get().GetItemById("elevator_2"));
        EXPECT_TRUE(c->GetIsIll());
    }
    CharacterItem *first = people[0], *second = people[1], *third = people[2];

    // The first has her temperature taken at the desk and is cured with the syringe from the cabinet.
    Walk(first, glm::vec2(DESK_SIDE_X, FLOOR_Y + 1.0f));
    auto* thermometer = Item<ThermometerItem>("thermometer");
    ASSERT_TRUE(thermometer);
    glm::vec2 face = Where(first->GetFace()->Transform());
    Frame(driver->PlaceToWorld("thermometer"), face);
    Run("drag thermometer " + At(face) + " 1");
    Run("wait 1");
    EXPECT_GE(thermometer->Temprature(), ThermometerItem::MIN_TEMPATURE) << "a temperature is read";
    Picture("story_cure_4_temperature");
    Run("camera " + std::to_string(driver->PlaceToWorld("medicine_cabinet").x));
    Run("tap medicine_cabinet");
    Run("wait 1");
    auto* syringe = Item<NeedleTubingItem>("syringe");
    ASSERT_TRUE(syringe);
    glm::vec2 arm = Where(first->GetRightHand()->lowerArm.Get());
    HoldAt("syringe", arm);
    Run("wait 1");
    EXPECT_TRUE(syringe->IsInjecting());
    LetGo();
    Run("wait 1");
    EXPECT_FALSE(first->GetIsIll()) << "the syringe cured her";
    Picture("story_cure_5_syringe");

    // The doctor holds the stethoscope's case; the stethoscope listens to the second one's chest.
    auto* box = Item<StethoscopeBoxItem>("stethoscope_box");
    auto* stethoscope = Item<StethoscopeItem>("stethoscope");
    CharacterItem* doctor = Person(DOCTOR);
    ASSERT_TRUE(box && stethoscope && doctor);
    HoldAt("stethoscope_box", Part(doctor, Type::RightHand));
    LetGo();
    ASSERT_EQ(box->ParentItem(), doctor);
    EXPECT_EQ(box->GetState(), StethoscopeBoxItem::State::Unfold);
    Walk(second, Where(doctor->GetNode()) + glm::vec2(BY_THE_DOCTOR, 1.0f));
    Sounds();
    HoldAt("stethoscope", Part(second, Type::Body));
    Run("wait 0.5");
    EXPECT_EQ(stethoscope->TargetItem(), second);
    EXPECT_TRUE(Heard("sound_heartbeat"));
    Picture("story_cure_6_listening");
    LetGo();
    EXPECT_EQ(stethoscope->ParentItem(), box) << "back in the case in the doctor's hand";

    // The second swallows a pill inside the body scanner, which cures her.
    auto* scanner = Item<BodyScannerItem>("body_scanner");
    ASSERT_TRUE(scanner);
    // Who waits before the scanner is taken aside by the head, which stands clear of the scanner's arch.
    CharacterItem* waiting = Person(SCANNED);
    ASSERT_TRUE(waiting);
    glm::vec2 head = Where(waiting->GetHead()->Transform()) + glm::vec2(0, 0.5f);
    Frame(head, head - glm::vec2(4.0f, 0));
    Run("drag " + At(head) + " " + At(head - glm::vec2(4.0f, 0)) + " 0.3");
    Run("wait 1.5");
    EXPECT_LT(Where(waiting->GetNode()).x, Where(scanner->GetNode()).x - 2.0f) << "out of the way";
    Walk(second, Where(scanner->GetNode()) + glm::vec2(0, INSIDE_THE_ARCH));
    ASSERT_EQ(second->ParentItem(), scanner);
    Feed("pill_red", second);
    EXPECT_EQ(Scene::Get().GetItemById("pill_red"), nullptr) << "swallowed";
    Run("wait 1");
    EXPECT_FALSE(second->GetIsIll()) << "the pill cured her";
    Picture("story_cure_7_pill");

    // The third rides up to the ward, where the drip's line on her hand cures her.
    Ride("elevator_2", WARD);
    third = Person(PATIENTS[2]);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->GetIsIll());
    Walk(third, glm::vec2(BY_THE_DRIP_X, FLOOR_Y + 1.0f));
    auto* line = Item<InfusionBraceletItem>("drip_bracelet");
    ASSERT_TRUE(line);
    Run("camera " + std::to_string(BY_THE_DRIP_X));
    Run("drag " + At(Where(line->GetNode()) + glm::vec2(0, 0.3f)) + " " + At(Part(third, Type::RightHand)) + " 0.3");
    Run("wait 1.2");
    ASSERT_EQ(line->ParentItem(), third) << "the line stays on her";
    EXPECT_FALSE(third->GetIsIll()) << "the drip cured her";
    Picture("story_cure_8_drip");

    Open(WARD);
    third = Person(PATIENTS[2]);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->GetIsIll());
    EXPECT_EQ(Item<InfusionBraceletItem>("drip_bracelet")->ParentItem(), third);
    Run("scene 2");
    for (int i = 0; i < 2; ++i) {
        CharacterItem* cured = Person(PATIENTS[i]);
        ASSERT_TRUE(cured);
        EXPECT_FALSE(cured->GetIsIll()) << cured->Id();
    }
}
