#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "kinds/hospital/exam/body_data_item.h"
#include "kinds/hospital/exam/height_machine_item.h"
#include "kinds/hospital/exam/needle_tubing_item.h"
#include "kinds/hospital/exam/oxygen_machine_item.h"
#include "kinds/hospital/exam/sit_lie_bed_item.h"
#include "kinds/hospital/thermometers/thermometer_item.h"
#include "kinds/kind_playtest.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Where;
using test_support::Xy;

// The check-up room and the ward's oxygen helper under a real finger, with the cast of the clinics as patients.
namespace {

constexpr int CLINICS = 2;
constexpr int SURGERY = 3;
constexpr float HIPS_TO_MIDDLE = 0.6f;  // units from a character's body node up to where a finger takes it
constexpr float ABOVE_BED = 1.0f;       // units above the lie point where a patient is let go
constexpr const char* HOLD = " 0.3";
constexpr float HEAD_TOP = 1.0f;      // units above the chin, on the head's crown
constexpr float DESK_SIDE_X = 17.0f;  // world x beside the doctor's desk
constexpr float LYING = 90.0f;        // degrees a patient lying on her back is turned

using Attach = BaseItem::AttachType;

struct ExamPlayed : KindPlaytest {
    static glm::vec2 Grip(CharacterItem* c) { return Where(c->GetBody()->Transform()) + glm::vec2(0, HIPS_TO_MIDDLE); }
    /// The character's turn on the screen, in degrees from -180 to 180: 0 upright, 90 lying with the head to the left.
    static float Turn(CharacterItem* c) { return std::remainder(c->GetNode()->Rotation(), 360.0f); }

    void Look(glm::vec2 at) { Run("camera " + std::to_string(at.x)); }

    /// Picks the character up by the body and lets it go at `to`.
    void Carry(CharacterItem* c, glm::vec2 to) {
        glm::vec2 from = Grip(c);
        Look((from + to) / 2.0f);
        Run("drag " + At(from) + " " + At(to) + HOLD);
        Run("wait 1.5");
    }

    /// A finger goes down at `from` and moves by way of `stops`, staying down at the last.
    void FingerDown(glm::vec2 from, std::initializer_list<glm::vec2> stops) {
        Run("down 0 " + Xy(from));
        for (glm::vec2 stop : stops) {
            for (int step = 1; step <= 10; ++step) Run("move 0 " + Xy(from + (stop - from) * (step / 10.0f)));
            from = stop;
        }
    }

    /// Brings the patient to the doctor's desk, within a finger's reach of the desk and the cabinet.
    void ToTheDesk(CharacterItem* c) {
        glm::vec2 feet = Where(c->GetNode());
        Carry(c, glm::vec2(DESK_SIDE_X, feet.y + 1.0f));
    }

    glm::vec2 BedDrop(SitLieBeDItem* bed) { return Where(bed->GetLiePoint()) + glm::vec2(0, ABOVE_BED); }

    /// Every reading of the display, checked against its range, for `seconds`.
    void WatchReadings(BodyDataItem* display, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            Run("wait 0.25");
            for (int i = 0; i < BodyDataItem::READINGS; ++i) {
                EXPECT_GE(display->Number(i), BodyDataItem::MIN_NUM);
                EXPECT_LE(display->Number(i), BodyDataItem::MAX_NUM);
            }
        }
    }

    static bool AllOff(BodyDataItem* display) {
        for (int i = 0; i < BodyDataItem::READINGS; ++i)
            if (display->Number(i) != 0) return false;
        return true;
    }
};

}  // namespace

TEST_F(ExamPlayed, APatientOnTheBedStartsTheDisplayAndTheBedFoldsHerUpToSitAndBackOverARestart) {
    Open(CLINICS);
    auto* bed = Item<SitLieBeDItem>("exam_bed");
    auto* display = Item<BodyDataItem>("body_data");
    auto* mia = Item<CharacterItem>("C02");
    ASSERT_TRUE(bed && display && mia);
    Look(Where(bed->GetNode()));
    EXPECT_TRUE(AllOff(display)) << "with nobody on the bed the screen shows 00";
    Picture("exam_bed_empty");

    Carry(mia, BedDrop(bed));
    ASSERT_EQ(mia->ParentItem(), bed);
    EXPECT_EQ(mia->GetAttachType(), Attach::LieCenter);
    EXPECT_NEAR(Turn(mia), LYING, 0.5f) << "she lies along the bed, her head on its pillow";
    EXPECT_TRUE(display->IsLive());
    EXPECT_TRUE(Heard(Sounds(), "sound_ecg"));
    WatchReadings(display, 2.0);
    Picture("exam_bed_lying_patient");

    // The confirm button folds the bed up; the patient slides into a seat in a quarter second and cannot be taken
    // meanwhile, and a second press during the slide does nothing.
    Run("down 0 " + Xy(driver->PlaceToWorld("exam_bed/BtnConfirm")));
    Run("up 0");
    EXPECT_TRUE(bed->IsChanging());
    EXPECT_EQ(bed->GetState(), SitLieBeDItem::State::Sit);
    EXPECT_FALSE(mia->Coll()->Enabled());
    Run("tap exam_bed/BtnConfirm");
    EXPECT_EQ(bed->GetState(), SitLieBeDItem::State::Sit);
    Run("wait 1");
    EXPECT_FALSE(bed->IsChanging());
    EXPECT_TRUE(mia->Coll()->Enabled());
    EXPECT_EQ(mia->GetAttachType(), Attach::Sit);
    EXPECT_NEAR(mia->GetNode()->LocalPosition().y, SitLieBeDItem::SIT_AT.y, 1e-4);
    EXPECT_NEAR(Turn(mia), 0.0f, 0.5f) << "sitting up, she is upright";
    EXPECT_TRUE(Heard(Sounds(), "sound_ct_bed_1"));
    Picture("exam_bed_sitting_patient");

    // Swinging the arm out turns the screen off, even with a patient; back in, fresh readings.
    Run("tap body_data/Pole1/Sprite/Pole2");  // the arm, clear of whoever sits on the bed
    Run("wait 1.2");
    EXPECT_EQ(display->GetState(), BodyDataItem::State::Extend);
    EXPECT_TRUE(AllOff(display));
    Picture("body_data_swung_out");
    Run("tap body_data/Pole1/Sprite/Pole2");
    EXPECT_TRUE(display->IsLive());
    for (int i = 0; i < BodyDataItem::READINGS; ++i) {
        EXPECT_GE(display->Number(i), BodyDataItem::MIN_START);
        EXPECT_LE(display->Number(i), BodyDataItem::MAX_START);
    }
    Run("wait 1.2");
    WatchReadings(display, 1.0);

    Open(CLINICS);
    bed = Item<SitLieBeDItem>("exam_bed");
    display = Item<BodyDataItem>("body_data");
    mia = Item<CharacterItem>("C02");
    ASSERT_TRUE(bed && display && mia);
    EXPECT_EQ(bed->GetState(), SitLieBeDItem::State::Sit);
    EXPECT_EQ(mia->ParentItem(), bed);
    EXPECT_EQ(mia->GetAttachType(), Attach::Sit);
    EXPECT_TRUE(display->IsLive()) << "the display starts again as the bed's patient comes back";
    Look(Where(bed->GetNode()));
    Run("wait 0.5");
    Picture("exam_bed_after_restart");

    // Lying down again, then taken off: the screen goes quiet and nothing of the bed points at her.
    Run("tap exam_bed/BtnConfirm");
    Run("wait 1");
    EXPECT_EQ(bed->GetState(), SitLieBeDItem::State::Lie);
    EXPECT_EQ(mia->GetAttachType(), Attach::LieCenter);
    EXPECT_NEAR(Turn(mia), LYING, 0.5f) << "folded flat, the bed lays her down again";
    EXPECT_NEAR(glm::distance(Where(mia->GetNode()), Where(bed->GetLiePoint())), 0.0f, 1e-3f);
    EXPECT_TRUE(Heard(Sounds(), "sound_operation_bed_1"));
    Carry(mia, Where(bed->GetNode()) + glm::vec2(-4.0f, 1.0f));
    EXPECT_NE(mia->ParentItem(), bed);
    EXPECT_FALSE(display->IsLive());
    EXPECT_TRUE(AllOff(display));
}

TEST_F(ExamPlayed, WhoeverCouldLieOnTheFlatBedMaySitOnTheFoldedOneSoItSeatsMoreThanOne) {
    Open(CLINICS);
    auto* bed = Item<SitLieBeDItem>("exam_bed");
    auto* mia = Item<CharacterItem>("C02");
    auto* ben = Item<CharacterItem>("C09");
    ASSERT_TRUE(bed && mia && ben);
    Look(Where(bed->GetNode()));
    Run("tap exam_bed/BtnConfirm");
    Run("wait 1");
    ASSERT_EQ(bed->GetState(), SitLieBeDItem::State::Sit);
    EXPECT_FALSE(bed->CanLie());
    EXPECT_TRUE(bed->CanSit());

    Carry(mia, BedDrop(bed));
    EXPECT_EQ(mia->ParentItem(), bed);
    EXPECT_EQ(mia->GetAttachType(), Attach::Sit);
    EXPECT_TRUE(bed->CanSit()) << "the seat is free while nobody lies on the bed";
    Carry(ben, BedDrop(bed));
    EXPECT_EQ(ben->ParentItem(), bed);
    EXPECT_EQ(ben->GetAttachType(), Attach::Sit);
    Picture("exam_bed_two_sitting");

    // Flat again, a patient dropped on it lies down.
    Carry(ben, Where(bed->GetNode()) + glm::vec2(-4.0f, 1.0f));
    Carry(mia, Where(bed->GetNode()) + glm::vec2(4.0f, 1.0f));
    Run("tap exam_bed/BtnConfirm");
    Run("wait 1");
    ASSERT_EQ(bed->GetState(), SitLieBeDItem::State::Lie);
    EXPECT_FALSE(bed->CanSit());
    Carry(mia, BedDrop(bed));
    EXPECT_EQ(mia->GetAttachType(), Attach::LieCenter);
}

TEST_F(ExamPlayed, APatientTakenOffTheBedInTheMiddleOfAFoldCanBeTouchedAgainAndARemovedBedLeavesTheScreenQuiet) {
    Open(CLINICS);
    auto* bed = Item<SitLieBeDItem>("exam_bed");
    auto* display = Item<BodyDataItem>("body_data");
    auto* mia = Item<CharacterItem>("C02");
    ASSERT_TRUE(bed && display && mia);
    Carry(mia, BedDrop(bed));
    ASSERT_EQ(mia->ParentItem(), bed);
    Run("down 0 " + Xy(driver->PlaceToWorld("exam_bed/BtnConfirm")));
    Run("up 0");
    ASSERT_TRUE(bed->IsChanging());
    bed->ReleaseAttachItem(mia);  // as a screen change or the drawer would
    EXPECT_TRUE(mia->Coll()->Enabled());
    EXPECT_FALSE(display->IsLive());
    Run("wait 1");
    EXPECT_NE(mia->ParentItem(), bed);

    // A restart in the middle of a fold finds her on the bed in its new pose, and touchable.
    Carry(mia, BedDrop(bed));
    ASSERT_EQ(mia->ParentItem(), bed);
    Run("down 0 " + Xy(driver->PlaceToWorld("exam_bed/BtnConfirm")));
    Run("up 0");
    ASSERT_TRUE(bed->IsChanging());
    SitLieBeDItem::State folded = bed->GetState();
    Attach pose = mia->GetAttachType();
    Open(CLINICS);
    bed = Item<SitLieBeDItem>("exam_bed");
    display = Item<BodyDataItem>("body_data");
    mia = Item<CharacterItem>("C02");
    ASSERT_TRUE(bed && display && mia);
    EXPECT_EQ(bed->GetState(), folded);
    EXPECT_EQ(mia->ParentItem(), bed);
    EXPECT_EQ(mia->GetAttachType(), pose);
    EXPECT_TRUE(mia->Coll()->Enabled());
    EXPECT_TRUE(display->IsLive());
    ASSERT_TRUE(display->IsLive());
    Scene::Get().RemoveItem(bed, true);
    Run("wait 0.5");
    EXPECT_FALSE(display->IsLive());
    EXPECT_TRUE(AllOff(display));
    Sounds();
    Run("wait 1");
    EXPECT_FALSE(Heard(Sounds(), "sound_ecg"));
}

TEST_F(ExamPlayed, TheHeightBarFollowsTheFingerBetweenItsStopsAndKeepsItsHeightOverARestart) {
    Open(CLINICS);
    auto* stand = Item<HeightMachineItem>("height_machine");
    ASSERT_TRUE(stand);
    Look(Where(stand->GetNode()));
    glm::vec2 bar = driver->PlaceToWorld("height_machine/Pole");
    float startY = stand->PoleY();
    Picture("height_machine_new");

    struct Case {
        float by;  // units the finger moves
        float poleY;
        int shows;
    };
    const Case cases[] = {
        {10.0f, HeightMachineItem::MAX_PLOE_Y, HeightMachineItem::MAX_NUM},
        {-20.0f, HeightMachineItem::MIN_PLOE_Y, 0},
        {2.0f, 2.6f, 102},
    };
    for (const Case& c : cases) {
        Run("down 0 " + Xy(bar));
        for (int step = 1; step <= 10; ++step) Run("move 0 " + Xy(bar + glm::vec2(0, c.by * step / 10.0f)));
        Run("up 0");
        EXPECT_NEAR(stand->PoleY(), c.poleY, 1e-3) << c.by;
        EXPECT_EQ(stand->Number(), c.shows) << c.by;
        bar = driver->PlaceToWorld("height_machine/Pole");
    }
    EXPECT_NE(startY, stand->PoleY());
    Picture("height_machine_102");
    glm::vec2 standAt = Where(stand->GetNode());
    Run("wait 0.5");
    EXPECT_EQ(Where(stand->GetNode()), standAt) << "the stand itself never moves";

    Open(CLINICS);
    stand = Item<HeightMachineItem>("height_machine");
    ASSERT_TRUE(stand);
    EXPECT_NEAR(stand->PoleY(), 2.6f, 1e-3);
    EXPECT_EQ(stand->Number(), 102);
}

TEST_F(ExamPlayed, TakeATemperatureThenCureTheIllPatientWithTheSyringeWhichEmptiesOnTheArm) {
    Open(CLINICS);
    auto* mia = Item<CharacterItem>("C02");
    auto* thermometer = Item<ThermometerItem>("thermometer");
    auto* syringe = Item<NeedleTubingItem>("syringe");
    ASSERT_TRUE(mia && thermometer && syringe);
    ToTheDesk(mia);
    mia->IsIll(true);

    // The thermometer held to her face reads a temperature.
    glm::vec2 face = Where(mia->GetFace()->Transform());
    glm::vec2 from = driver->PlaceToWorld("thermometer");
    Look((from + face) / 2.0f);
    Run("drag thermometer " + At(face) + " 1");
    Run("wait 1");
    EXPECT_GE(thermometer->Temprature(), ThermometerItem::MIN_TEMPATURE);
    Picture("exam_temperature_taken");

    // The syringe stands in the cabinet: open it, take the syringe and hold it to her arm for a second.
    Run("camera " + std::to_string(driver->PlaceToWorld("medicine_cabinet").x));
    Run("tap medicine_cabinet");
    Run("wait 1");
    EXPECT_FLOAT_EQ(syringe->FillAmount(), 1.0f);
    glm::vec2 arm = Where(mia->GetRightHand()->lowerArm.Get());
    glm::vec2 take = driver->PlaceToWorld("syringe");
    Look((take + arm) / 2.0f);
    FingerDown(take, {arm});
    Run("wait 0.3");
    EXPECT_TRUE(syringe->IsInjecting());
    EXPECT_TRUE(mia->IsCuring());
    Run("wait 0.7");
    Picture("exam_syringe_on_arm");
    float after = syringe->FillAmount();
    EXPECT_LT(after, 0.85f);
    EXPECT_GT(after, 0.6f);
    Run("up 0");
    Run("wait 1.5");
    EXPECT_FALSE(mia->GetIsIll()) << "cured";
    EXPECT_NEAR(syringe->FillAmount(), after, 0.02f) << "off the arm it stops emptying";
    Picture("exam_syringe_cured");

    Open(CLINICS);
    syringe = Item<NeedleTubingItem>("syringe");
    ASSERT_TRUE(syringe);
    EXPECT_NEAR(syringe->FillAmount(), after, 0.02f);
}

TEST_F(ExamPlayed, AnEmptySyringeCuresNobodyAndTheHeadIsNoPlaceForIt) {
    Open(CLINICS);
    auto* mia = Item<CharacterItem>("C02");
    auto* syringe = Item<NeedleTubingItem>("syringe");
    ASSERT_TRUE(mia && syringe);
    Run("camera " + std::to_string(driver->PlaceToWorld("medicine_cabinet").x));
    Run("tap medicine_cabinet");
    Run("wait 1");
    ToTheDesk(mia);
    mia->IsIll(true);
    // To the top of her head, from above, well clear of her hands.
    glm::vec2 take = driver->PlaceToWorld("syringe");
    glm::vec2 head = Where(mia->GetHead()->Transform()) + glm::vec2(0, HEAD_TOP);
    Look((take + head) / 2.0f);
    FingerDown(take, {head + glm::vec2(0, 3.0f), head});
    Run("wait 1");
    Run("up 0");
    Run("wait 1.5");
    EXPECT_TRUE(mia->GetIsIll());
    EXPECT_FLOAT_EQ(syringe->FillAmount(), 1.0f);

    syringe->SetFillAmount(0);
    glm::vec2 arm = Where(mia->GetRightHand()->lowerArm.Get());
    take = driver->PlaceToWorld("syringe");
    Look((take + arm) / 2.0f);
    Run("drag syringe " + At(arm) + " 1");
    Run("wait 1.5");
    EXPECT_TRUE(mia->GetIsIll());
    EXPECT_FLOAT_EQ(syringe->FillAmount(), 0.0f);
    Picture("exam_syringe_empty");
}

TEST_F(ExamPlayed, TheOxygenHelperRunsWhenSwitchedOnAndItsNeedlesSinkWhenOffAndItComesBackRunning) {
    Open(SURGERY);
    auto* machine = Item<OxygenMachineItem>("oxygen_machine");
    ASSERT_TRUE(machine);
    Look(Where(machine->GetNode()));
    EXPECT_EQ(machine->GetState(), OxygenMachineItem::State::Close);
    EXPECT_EQ(machine->Number(), 0);
    Picture("oxygen_off");

    Run("tap oxygen_machine");
    Run("tap oxygen_machine");  // during the knob's turn: nothing new
    EXPECT_EQ(machine->GetState(), OxygenMachineItem::State::Open);
    float widest = 0;
    for (int step = 0; step < 30; ++step) {
        Run("wait 0.2");
        EXPECT_GE(machine->Number(), OxygenMachineItem::MIN_NUM);
        EXPECT_LE(machine->Number(), OxygenMachineItem::MAX_NUM);
        for (int i = 0; i < 2; ++i) {
            EXPECT_LE(std::abs(machine->NeedleAngle(i)), OxygenMachineItem::MAX_ANGLE);
            widest = std::max(widest, std::abs(machine->NeedleAngle(i)));
        }
    }
    EXPECT_GT(widest, 5.0f) << "the needles swing";
    EXPECT_FALSE(machine->IsTurning());
    Picture("oxygen_on");

    Run("tap oxygen_machine");
    EXPECT_EQ(machine->GetState(), OxygenMachineItem::State::Close);
    EXPECT_EQ(machine->Number(), 0);
    Run("wait 1.5");  // 60 degrees at one a frame
    EXPECT_EQ(machine->NeedleAngle(0), 0.0f);
    EXPECT_EQ(machine->NeedleAngle(1), 0.0f);
    Picture("oxygen_switched_off");

    Run("wait 0.7");
    Run("tap oxygen_machine");
    Run("wait 0.5");
    Open(SURGERY);
    machine = Item<OxygenMachineItem>("oxygen_machine");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->GetState(), OxygenMachineItem::State::Open);
    EXPECT_GE(machine->Number(), OxygenMachineItem::MIN_NUM);
    Run("wait 1");
    EXPECT_TRUE(machine->NeedleAngle(0) != 0 || machine->NeedleAngle(1) != 0);
}
