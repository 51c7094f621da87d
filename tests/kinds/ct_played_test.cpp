/*
 * Plays the scanner and its bed through touches and timed waits, then reads their state straight
 * from the live items. A scan needs two things at once, the bed top fully in the ring and someone
 * lying on it, and the two tests bring these about in opposite orders: patient first, then slide,
 * and slide first, then patient. Both end by taking the patient off. Helpers fetch the console and
 * bed anew on each call, so they stay usable after a place is opened again.
 */
#include <glm/geometric.hpp>
#include <string>

#include "care_playtest.h"
#include "framework/animation/frame_animation.h"
#include "kinds/hospital/scanners/ct_bed_item.h"
#include "kinds/hospital/scanners/ct_item.h"
#include "scene/play/scene.h"

// The imaging room's round scanner under a real finger: a patient laid on its bed is slid into the ring from the
// console, the readings wander and the trace runs while she is inside, and she is slid out and taken off again.
namespace {

constexpr int CLINICS = 2;
constexpr const char* PATIENT = "C17";
constexpr float ABOVE_THE_BED = 1.6f;  // units above the bed's foot where a patient is let go to lie down
constexpr double SLIDE_SECONDS = 1.2;  // a whole slide and a little

struct CTPlayed : CarePlaytest {
    CTItem* Console() { return Item<CTItem>("ct"); }
    CTBedItem* Bed() { return Item<CTBedItem>("ct_bed"); }
    // Local to the bed, so it compares directly with LEFT_X and RIGHT_X wherever the bed stands in
    // the room.
    float TopX() { return Bed()->Model()->LocalPosition().x; }
    void Look() { Run("camera " + std::to_string(Where(Bed()->GetNode()).x - 1.0f)); }
    // The wait is a small part of a slide, so on return the bed is still moving; callers that need
    // it at its end must wait SLIDE_SECONDS themselves.
    void Press() {
        Look();
        Run("tap ct/Ring/BtnConfirm");
        Run("wait 0.05");
    }
    // The lie point is read at the moment of the call, so this serves with the top out or in the
    // ring. She is let go 1.6 - 1.28 = 0.32 units above that point.
    void LayOnTheBed(CharacterItem* patient) {
        Carry(patient, Where(Bed()->GetLiePoint()) + glm::vec2(0, ABOVE_THE_BED - 1.28f));
    }
    void ExpectReadings(bool running) {
        for (int i = 0; i < CTItem::READINGS; ++i)
            if (running)
                EXPECT_GT(Console()->Number(i), 0) << "reading " << i;
            else
                EXPECT_EQ(Console()->Number(i), 0) << "reading " << i;
    }
};

}  // namespace

TEST_F(CTPlayed, APatientLaidOnTheBedIsSlidIntoTheRingScannedAndSlidOutAgain) {
    Open(CLINICS);
    ASSERT_TRUE(Console() && Bed());
    CharacterItem* patient = Person(PATIENT);
    ASSERT_TRUE(patient);
    Look();
    EXPECT_EQ(TopX(), CTBedItem::RIGHT_X);
    EXPECT_FALSE(Console()->Running());
    Picture("ct_waiting");

    LayOnTheBed(patient);
    ASSERT_EQ(patient->ParentItem(), Bed()) << "she lies on the bed";
    EXPECT_EQ(patient->GetAttachType(), BaseItem::AttachType::LieLeft);
    EXPECT_FALSE(Console()->Running()) << "the bed is still out";
    Picture("ct_lying");

    Sounds();
    Press();
    EXPECT_TRUE(Heard("sound_ct_bed_1"));
    EXPECT_TRUE(Bed()->IsSliding());
    Press();
    EXPECT_TRUE(Heard("sound_error")) << "a touch during the slide is refused";
    Run("wait " + std::to_string(SLIDE_SECONDS));
    EXPECT_FLOAT_EQ(TopX(), CTBedItem::LEFT_X);
    ASSERT_TRUE(Console()->Running()) << "in the ring with someone on it";
    ExpectReadings(true);
    // Joins two readings so that a change in either one shows: 12 and 3 give 312.
    int first = Console()->Number(0) + Console()->Number(1) * 100;
    Run("wait 1");
    EXPECT_NE(Console()->Number(0) + Console()->Number(1) * 100, first) << "the readings wander";
    Picture("ct_scanning");

    // A restart finds her lying on the bed, slid out, and the console idle.
    Open(CLINICS);
    // The earlier pointer belongs to the game before the restart, so she must be looked up again.
    patient = Person(PATIENT);
    ASSERT_TRUE(patient);
    EXPECT_EQ(patient->ParentItem(), Bed());
    EXPECT_EQ(TopX(), CTBedItem::RIGHT_X);
    EXPECT_LT(glm::distance(Where(patient->GetNode()), Where(Bed()->GetLiePoint())), 0.01f) << "out with the top";
    EXPECT_FALSE(Console()->Running());
    ExpectReadings(false);

    Press();
    Run("wait " + std::to_string(SLIDE_SECONDS));
    ASSERT_TRUE(Console()->Running());
    Press();
    // Checked while the top is still on its way out, so the stop cannot have waited for the
    // slide's end.
    EXPECT_FALSE(Console()->Running()) << "sliding out stops the scan at once";
    ExpectReadings(false);
    Run("wait " + std::to_string(SLIDE_SECONDS));
    EXPECT_EQ(TopX(), CTBedItem::RIGHT_X);
    Carry(patient, Where(Bed()->GetNode()) + glm::vec2(2.5f, 0.5f));
    EXPECT_NE(patient->ParentItem(), Bed());
    EXPECT_TRUE(patient->CanTouch());
}

TEST_F(CTPlayed, AnEmptyBedSlidesInQuietlyAndTheScanRunsOnlyWhileSomeoneLiesOnIt) {
    Open(CLINICS);
    ASSERT_TRUE(Console() && Bed());
    CharacterItem* patient = Person(PATIENT);
    ASSERT_TRUE(patient);
    Press();
    Run("wait " + std::to_string(SLIDE_SECONDS));
    EXPECT_FLOAT_EQ(TopX(), CTBedItem::LEFT_X);
    EXPECT_FALSE(Console()->Running()) << "nobody on it";

    LayOnTheBed(patient);
    ASSERT_EQ(patient->ParentItem(), Bed());
    EXPECT_TRUE(Console()->Running()) << "laid on the bed inside the ring";
    Picture("ct_laid_inside");

    Carry(patient, Where(Bed()->GetNode()) + glm::vec2(2.5f, 0.5f));
    EXPECT_NE(patient->ParentItem(), Bed());
    EXPECT_FALSE(Console()->Running()) << "the last one off stops it";
    ExpectReadings(false);
    // The trace is an animation apart from the numbers, so zero readings alone would not show that
    // it has stopped.
    EXPECT_FALSE(Console()->Model()->Find("ECG")->GetComponent<FrameAnimation>()->isPlaying);
}
