#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "kind_playtest.h"
#include "kinds/hospital/thermometers/thermometer_item.h"
#include "support/played_points.h"

using test_support::Finger;

// One touch from end to end: a finger picks up the check-up room's digital thermometer, holds it against a patient's
// face, where it reads a temperature, and lets go over her hand, which takes it. A restart finds it still in her
// hand, showing the same reading.
namespace {

constexpr int CLINICS = 2;
constexpr const char* PATIENT = "C02";
constexpr float DESK_VIEW = 19;
constexpr float PATIENT_VIEW = 25;
constexpr glm::vec2 FLOOR_NEAR_PATIENT{23.0f, 0.6f};
constexpr float GROWTH = 1.12f;  // the grab zoom

using OneTouch = KindPlaytest;

}  // namespace

TEST_F(OneTouch, TheThermometerReadsAPatientAndStaysInHerHandOverARestart) {
    Open(CLINICS);
    auto* thermometer = Item<ThermometerItem>("thermometer");
    auto* patient = Item<CharacterItem>(PATIENT);
    ASSERT_TRUE(thermometer && patient);
    Run("camera " + std::to_string(DESK_VIEW));
    Run("drag thermometer " + std::to_string(FLOOR_NEAR_PATIENT.x) + "," + std::to_string(FLOOR_NEAR_PATIENT.y) +
        " 0.3");
    Run("wait 1");
    Run("camera " + std::to_string(PATIENT_VIEW));
    Sounds();

    // Picked up: it grows by 12 percent, comes to the front of everything and sounds its pick-up.
    glm::vec2 grip = glm::vec2(thermometer->GetNode()->Position()) + glm::vec2(0, 0.7f);
    glm::vec2 offset = grip - glm::vec2(thermometer->GetNode()->Position());
    Run("down " + Finger(grip));
    Run("wait 0.3");
    EXPECT_TRUE(thermometer->IsDrag());
    EXPECT_NEAR(thermometer->GetNode()->LocalScale().x, GROWTH * thermometer->itemData()->scale, 1e-3f);
    EXPECT_LT(thermometer->GetNode()->WorldZ(), -5.0);
    EXPECT_TRUE(Heard("sound_drag"));

    // Against her face it reads 36 to 41 at once, and the digits say so.
    glm::vec2 face = driver->PlaceToWorld(std::string(PATIENT) + "/Body/Head/Face");
    Run("move " + Finger(face + offset - glm::vec2(0, 0.7f)));
    Run("wait 0.6");
    int reading = thermometer->Temprature();
    EXPECT_GE(reading, ThermometerItem::MIN_TEMPATURE);
    EXPECT_LE(reading, ThermometerItem::MAX_TEMPATURE);
    EXPECT_TRUE(Shown(thermometer, "Num"));
    Picture("one_touch_reading");

    // Let go over her hand: the hand takes it, and it is drawn in front of her.
    glm::vec2 hand = driver->PlaceToWorld(std::string(PATIENT) + "/Body/LeftHand/UpperArm/LowerArm");
    Run("move " + Finger(hand + offset - glm::vec2(0, 0.7f)));
    Run("wait 0.3");
    reading = thermometer->Temprature();
    Run("up 0");
    Run("wait 1.5");
    ASSERT_EQ(thermometer->ParentItem(), patient);
    BaseItem::AttachType held = thermometer->GetAttachType();
    EXPECT_TRUE(held == BaseItem::AttachType::LeftHandTake || held == BaseItem::AttachType::RightHandTake);
    EXPECT_LT(thermometer->GetNode()->WorldZ(), patient->GetNode()->WorldZ());
    EXPECT_EQ(thermometer->Temprature(), reading);
    Picture("one_touch_in_hand");

    Open(CLINICS);
    thermometer = Item<ThermometerItem>("thermometer");
    patient = Item<CharacterItem>(PATIENT);
    ASSERT_TRUE(thermometer && patient);
    EXPECT_EQ(thermometer->ParentItem(), patient);
    EXPECT_EQ(thermometer->GetAttachType(), held);
    EXPECT_EQ(thermometer->Temprature(), reading);
    EXPECT_TRUE(Shown(thermometer, "Num"));
    Run("camera " + std::to_string(PATIENT_VIEW));
    Picture("one_touch_after_restart");
}
