#include <memory>
#include <string>

#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kind_playtest.h"
#include "kinds/hospital/thermometers/thermometer_b_item.h"
#include "kinds/hospital/thermometers/thermometer_item.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Finger;

// The check-up room's two thermometers under a real finger, and what a restart finds on them.
namespace {

constexpr int CLINICS = 2;
constexpr float PART_SIZE = 0.8f;      // world units across each body part of the stand-in patient
constexpr float PATIENT_ABOVE = 3.0f;  // world units above the thermometer's shelf, clear of the furniture

using ThermometerPlayed = KindPlaytest;

/// A patient of body parts only: a character's face, hand and leg triggers side by side, owned by an item of the
/// character's script type that the place does not keep.
struct StandInPatient {
    explicit StandInPatient(glm::vec2 at) {
        auto config = std::make_shared<ItemData>();
        config->id = "stand_in_patient";
        config->scriptType = ItemScriptTypeConst::CHARACTER;
        node = engine::Node::Create("stand_in_patient");
        node->SetPosition(at);
        owner = node->AddComponent<BaseItem>();
        owner->Init(ItemArchiveData::CreateBasicData(config, 0, at.x, at.y));
        face = AddPart("Face", ItemComponentTrigger::Type::Face, {0, 0});
        hand = AddPart("LeftHand", ItemComponentTrigger::Type::LeftHand, {PART_SIZE * 2, 0});
        leg = AddPart("LeftLeg", ItemComponentTrigger::Type::LeftLeg, {PART_SIZE * 4, 0});
    }
    ~StandInPatient() { node->Destroy(); }

    glm::vec2 Place(engine::Node* part) const { return glm::vec2(part->Position()); }

    engine::Node* AddPart(const char* name, ItemComponentTrigger::Type type, glm::vec2 offset) {
        engine::Node* part = engine::Node::Create(name, node);
        part->SetLocalPosition(offset);
        part->AddComponent<engine::Collider>(glm::vec2(0), glm::vec2(PART_SIZE));
        part->AddComponent<ItemComponentTrigger>()->Init(owner, type, nullptr, nullptr, nullptr);
        return part;
    }

    engine::Node* node = nullptr;
    BaseItem* owner = nullptr;
    engine::Node *face = nullptr, *hand = nullptr, *leg = nullptr;
};

}  // namespace

TEST_F(ThermometerPlayed, ReadsAPatientsTemperatureFromTheFirstTouchAndKeepsItOverARestart) {
    Open(CLINICS);
    auto* thermometer = Item<ThermometerItem>("thermometer");
    ASSERT_TRUE(thermometer);
    glm::vec2 shelf = glm::vec2(thermometer->GetNode()->Position());
    Run("camera " + std::to_string(shelf.x));
    EXPECT_FALSE(Shown(thermometer, "Num"));  // a blank screen until it has read a temperature
    Picture("thermometer_blank");

    auto stand = std::make_unique<StandInPatient>(shelf + glm::vec2(-PART_SIZE * 2, PATIENT_ABOVE));
    StandInPatient& patient = *stand;
    // A leg takes no temperature.
    Run("drag thermometer " + At(patient.Place(patient.leg)) + " 0.5");
    EXPECT_EQ(thermometer->Temprature(), 0);
    EXPECT_FALSE(Shown(thermometer, "Num"));

    // Against the face the first reading is 36 to 41 and shows at once; held there it wanders within 36 to 42.
    Run("down " + Finger(glm::vec2(thermometer->GetNode()->Position()) + glm::vec2(0, 0.7f)));
    Run("move " + Finger(patient.Place(patient.face)));
    Run("wait 0.1");
    int first = thermometer->Temprature();
    EXPECT_GE(first, ThermometerItem::MIN_TEMPATURE);
    EXPECT_LT(first, ThermometerItem::MAX_TEMPATURE);
    EXPECT_TRUE(Shown(thermometer, "Num"));
    Picture("thermometer_reading");
    int lowest = first, highest = first, changes = 0, last = first;
    for (int step = 0; step < 20; ++step) {
        Run("wait 0.25");
        int now = thermometer->Temprature();
        EXPECT_LE(std::abs(now - last), 1);
        changes += now != last;
        lowest = std::min(lowest, now), highest = std::max(highest, now), last = now;
    }
    EXPECT_GE(lowest, ThermometerItem::MIN_TEMPATURE);
    EXPECT_LE(highest, ThermometerItem::MAX_TEMPATURE);
    EXPECT_GT(changes, 0);

    // Moving on to the hand while still touching keeps the walk going without a fresh reading; off the patient it
    // freezes.
    Run("move " + Finger(patient.Place(patient.hand)));
    Run("wait 0.3");
    Run("move " + Finger(patient.Place(patient.hand) + glm::vec2(0, PATIENT_ABOVE)));
    Run("wait 0.5");  // the thermometer catches up with the finger
    int frozen = thermometer->Temprature();
    Run("wait 1");
    EXPECT_EQ(thermometer->Temprature(), frozen);
    Run("up 0");
    Run("wait 2");
    Picture("thermometer_frozen");
    stand.reset();  // it belongs to this game

    Open(CLINICS);
    thermometer = Item<ThermometerItem>("thermometer");
    ASSERT_TRUE(thermometer);
    EXPECT_EQ(thermometer->Temprature(), frozen);
    EXPECT_TRUE(Shown(thermometer, "Num"));
}

TEST_F(ThermometerPlayed, TheGlassColumnMovesForTwoSecondsAfterATapAndStaysWhereItStopped) {
    Open(CLINICS);
    auto* glass = Item<ThermometerBItem>("glass_thermometer");
    ASSERT_TRUE(glass);
    Run("camera " + std::to_string(glass->GetNode()->Position().x));
    Run("tap medicine_cabinet");  // it stands inside
    Run("wait 1");
    EXPECT_FLOAT_EQ(glass->FillAmount(), 0.5f);  // a new one is half full
    Picture("glass_thermometer_half");

    Run("tap glass_thermometer");
    Run("tap glass_thermometer");  // a second tap during the rise starts nothing new
    EXPECT_EQ(glass->GetAnim(), ThermometerBItem::Anim::Change);
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 130; ++frame) {
        Run("wait 0.0166667");
        lowest = std::min(lowest, glass->FillAmount());
        highest = std::max(highest, glass->FillAmount());
    }
    EXPECT_EQ(glass->GetAnim(), ThermometerBItem::Anim::Static);
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest - lowest, 0.05f);
    float stopped = glass->FillAmount();
    Run("wait 1");
    EXPECT_FLOAT_EQ(glass->FillAmount(), stopped);
    Picture("glass_thermometer_moved");

    Open(CLINICS);
    glass = Item<ThermometerBItem>("glass_thermometer");
    ASSERT_TRUE(glass);
    EXPECT_NEAR(glass->FillAmount(), stopped, 1e-4f);
}
