#include <string>

#include "characters/character_item.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "kinds/hospital/exam/eye_machine_box_item.h"
#include "kinds/hospital/exam/eye_machine_displayer_item.h"
#include "kinds/hospital/exam/eye_machine_item.h"
#include "kinds/kind_playtest.h"
#include "support/played_points.h"

using test_support::At;
using test_support::Where;
using test_support::Xy;

// The eye room under a real finger: a patient steps up, a picture card goes on the step, and the two sliders bring
// the picture into focus.
namespace {

constexpr int CLINICS = 2;
constexpr float HIPS_TO_MIDDLE = 0.6f;  // units from a character's body node up to where a finger takes it
constexpr float ABOVE_STEP = 3.0f;      // units above the step where a patient is let go, feet clear of its top
constexpr float PATIENT_LEFT = -0.4f;   // units left of the step's middle where a patient is let go
constexpr float CARD_ABOVE = 1.2f;      // and where a card is, inside the step's place area
constexpr float CARD_RIGHT = 0.6f;
constexpr float AWAY = 3.0f;  // units beside the step

using AnimName = CharacterItem::AnimName;

struct EyeTestPlayed : KindPlaytest {
    void SetUp() override {
        Open(CLINICS);
        Find();
    }

    void Find() {
        machine = Item<EyeMachineItem>("eye_machine");
        box = Item<EyeMachineBoxItem>("eye_box");
        screen = Item<EyeMachineDisplayerItem>("eye_chart");
        patient = Item<CharacterItem>("C09");
        ASSERT_TRUE(machine && box && screen && patient);
        ASSERT_EQ(box->ParentItem(), machine) << "the step belongs to the machine";
    }

    /// Patients stand on the left of the step; a card shows on its right.
    glm::vec2 OnStep() const { return Where(box->GetNode()) + glm::vec2(PATIENT_LEFT, ABOVE_STEP); }

    void Bring(const std::string& place, glm::vec2 to) {
        glm::vec2 from = driver->PlaceToWorld(place);
        Run("camera " + std::to_string((from.x + to.x) / 2));
        Run("drag " + At(from) + " " + At(to) + " 0.3");
        Run("wait 1.5");
    }

    void StepUp() { StepUp(OnStep()); }
    void StepUp(glm::vec2 to) {
        glm::vec2 grip = Where(patient->GetBody()->Transform()) + glm::vec2(0, HIPS_TO_MIDDLE);
        Bring(At(grip), to);
    }

    /// A finger slides one knob to `y` (local, in slider units).
    void Slide(bool left, float y) {
        glm::vec2 knob = screen->KnobAt(left);
        float from = left ? screen->LeftScaleY() : screen->RightScaleY();
        Run("down 0 " + Xy(knob));
        for (int step = 1; step <= 8; ++step) Run("move 0 " + Xy(knob + glm::vec2(0, (y - from) * step / 8.0f)));
        Run("up 0");
    }

    void LookAtScreen() { Run("camera " + std::to_string(Where(screen->GetNode()).x)); }

    EyeMachineItem* machine = nullptr;
    EyeMachineBoxItem* box = nullptr;
    EyeMachineDisplayerItem* screen = nullptr;
    CharacterItem* patient = nullptr;
};

}  // namespace

TEST_F(EyeTestPlayed, APatientAndACardOnTheStepShowTheCardsPictureThatTheSlidersBringIntoFocus) {
    EXPECT_FALSE(screen->IsDisplayerActive());
    LookAtScreen();
    Picture("eye_test_idle");

    StepUp();
    ASSERT_EQ(patient->ParentItem(), box);
    EXPECT_EQ(machine->TargetCharacter(), patient);
    EXPECT_TRUE(screen->IsDisplayerActive());
    EXPECT_FALSE(screen->ShowsPicture()) << "no card yet, so a blank panel";

    // The card clears the step, the patient too, who stands again; without her the panel is dark.
    Bring("eye_card_apple", Where(box->GetNode()) + glm::vec2(CARD_RIGHT, CARD_ABOVE));
    EXPECT_EQ(Item<BaseItem>("eye_card_apple")->ParentItem(), box);
    EXPECT_NE(patient->ParentItem(), box);
    EXPECT_EQ(patient->GetAnimator()->animName, AnimName::Idle);
    EXPECT_EQ(machine->TargetCharacter(), nullptr);
    EXPECT_FALSE(screen->IsDisplayerActive());
    Picture("eye_test_card_on_step");

    StepUp(Where(box->GetNode()) + glm::vec2(-AWAY, ABOVE_STEP));  // off the step first: she was left standing on it
    StepUp();
    ASSERT_EQ(patient->ParentItem(), box);
    EXPECT_TRUE(screen->ShowsPicture());
    EXPECT_EQ(screen->ImageId(), 1);
    EXPECT_GT(screen->Blur(), 0.0f);
    LookAtScreen();
    Run("wait 0.2");
    Picture("eye_test_blurred");

    for (bool left : {true, false}) {
        float from = left ? screen->LeftScaleY() : screen->RightScaleY();
        float target = left ? screen->TargetLeftY() : screen->TargetRightY();
        EXPECT_NEAR(std::abs(target - from), EyeMachineDisplayerItem::SCALE_Y, 1e-4);
    }
    Slide(true, screen->TargetLeftY());
    EXPECT_GT(screen->Blur(), 0.0f) << "one slider alone leaves it blurred";
    Slide(false, screen->TargetRightY());
    EXPECT_NEAR(screen->Blur(), 0.0f, 1e-4);
    Run("wait 0.2");
    Picture("eye_test_sharp");
    float left = screen->LeftScaleY(), right = screen->RightScaleY();

    // Far past its end a slider stops there.
    Slide(true, 5.0f);
    EXPECT_FLOAT_EQ(screen->LeftScaleY(), EyeMachineDisplayerItem::SCALE_MAX_Y);
    Slide(true, left);

    Open(CLINICS);
    Find();
    EXPECT_NEAR(screen->LeftScaleY(), left, 1e-3);
    EXPECT_NEAR(screen->RightScaleY(), right, 1e-3);
    EXPECT_EQ(patient->ParentItem(), box);
    EXPECT_TRUE(screen->ShowsPicture());
    EXPECT_EQ(screen->ImageId(), 1);
}

TEST_F(EyeTestPlayed, ACardWhosePictureNumberDoesNotReadShowsABlankPanel) {
    StepUp();
    ASSERT_EQ(patient->ParentItem(), box);
    struct Case {
        std::string params;
        int image;
    };
    const Case cases[] = {{"2,0,0", 2}, {"2,0", 0}, {"2,0,0,0", 0}, {"star,0,0", 0}, {"", 0}};
    BaseItem* card = Item<BaseItem>("eye_card_star");
    ASSERT_TRUE(card);
    auto* config = const_cast<ItemData*>(card->itemData());
    const std::string kept = config->scriptParams;
    for (const Case& c : cases) {
        config->scriptParams = c.params;
        machine->AddEyeTestTool(card);
        EXPECT_EQ(screen->ImageId(), c.image) << c.params;
        EXPECT_EQ(screen->ShowsPicture(), c.image != 0) << c.params;
        machine->RemoveEyeTestTool(card);
    }
    config->scriptParams = kept;
}

TEST_F(EyeTestPlayed, WhatTheStepCannotTakeNeitherLightsThePanelNorChangesThePicture) {
    // Each already hangs elsewhere, so the step refuses it: the machine is told of nothing.
    auto* other = Item<CharacterItem>("C17");
    BaseItem* shelf = Item<BaseItem>("eye_shelf");
    BaseItem* card = Item<BaseItem>("eye_card_star");
    ASSERT_TRUE(other && shelf && card);
    ASSERT_TRUE(shelf->AttachItem(other, DepthType::Front, BaseItem::AttachType::Place, true));
    EXPECT_FALSE(box->AttachItem(other, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(machine->TargetCharacter(), nullptr);
    EXPECT_FALSE(screen->IsDisplayerActive()) << "no patient stands on the step";

    StepUp();
    ASSERT_EQ(patient->ParentItem(), box);
    ASSERT_TRUE(screen->IsDisplayerActive());
    ASSERT_TRUE(other->AttachItem(card, DepthType::Front, BaseItem::AttachType::RightHandTake, true));
    EXPECT_FALSE(box->AttachItem(card, DepthType::Front, BaseItem::AttachType::PlacePoint, false));
    EXPECT_EQ(screen->ImageId(), 0) << "a card held in a hand shows no picture";
    EXPECT_EQ(machine->TargetCharacter(), patient);
}
