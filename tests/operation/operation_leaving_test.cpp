/*
 * Breaks games off in the middle and checks what stays behind. Both tests drive the
 * OperationPlaytest fixture: they open a game, bring it to a known half-played point with HalfWay
 * or HoldPiece, disturb it, then ask the display and the game whether a finger or piece is still
 * held. The first test crosses four ways out with each game and also looks at sparkles and the
 * wiping sound. The second crosses three finger faults with the games that drag a piece, all in
 * one running driver, so each round has to end back at the menu for the next one to open its game.
 */
#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/audio/audio_player.h"
#include "items/base_item.h"
#include "kinds/hospital/theatre/operation_bed_item.h"
#include "operation/game7_component.h"
#include "operation/main_component.h"
#include "operation/needle_object.h"
#include "operation_playtest.h"

// Leaving a game half way, by every way out, and fingers that misbehave while a piece is held.
namespace {

using OperationLeaving = OperationPlaytest;
using OperationFingers = OperationPlaytest;

enum class Way { BackButton, CloseButton, PatientOff, LeavePlace };

const char* Name(Way way) {
    switch (way) {
        case Way::BackButton:
            return "back button";
        case Way::CloseButton:
            return "close button";
        case Way::PatientOff:
            return "patient taken off the table";
        case Way::LeavePlace:
            return "place left";
    }
    // Reached only by a value outside the enumerators; it gives every path a string to return.
    return "";
}

}  // namespace

// Each way out gets a fresh driver from Start, while the games follow one another inside it. The
// state one round leaves, a closing display or a patient off the bed, is therefore where the next
// round begins.
TEST_F(OperationLeaving, LeavingAGameHalfWayLeavesNoSoundNoSparkleAndNoFingerHeld) {
    for (Way way : {Way::BackButton, Way::CloseButton, Way::PatientOff, Way::LeavePlace}) {
        Start(1);
        BaseItem* patient = Scene::Get().GetItemById("bunny");
        auto* bed = dynamic_cast<OperationBedItem*>(Scene::Get().GetItemById("operation_bed"));
        ASSERT_TRUE(patient && bed);
        MakePatient(patient);
        for (int k = 1; k <= OperationDisplayerItem::GAME_COUNT; ++k) {
            SCOPED_TRACE(std::string(Name(way)) + ", game " + std::to_string(k));
            // The round before went to another scene, so the display, the patient and the bed are
            // looked up again before use, and the patient's record is set again.
            if (way == Way::LeavePlace && k > 1) {
                EnterSurgery();
                patient = Scene::Get().GetItemById("bunny");
                bed = dynamic_cast<OperationBedItem*>(Scene::Get().GetItemById("operation_bed"));
                MakePatient(patient);
            }
            // PatientOff took the patient off in the round before. Any other holder has to let go
            // first, then the bed takes the patient.
            if (patient->ParentItem() != bed) {
                if (BaseItem* holder = patient->ParentItem()) holder->ReleaseAttachItem(patient);
                ASSERT_TRUE(bed->AttachItem(patient, DepthType::Ahead, BaseItem::AttachType::Place, false));
            }
            // Open at once: the slide is not what is tried here.
            display->SetRunningState();
            OpenGame(k);
            engine::Handle<AudioPlayer> wiping;
            glm::vec2 finger = HalfWay(k, wiping);
            // An ASSERT inside a helper such as OpenGame returns from that helper only, so the
            // test has to ask before it goes on.
            if (HasFatalFailure()) return;
            std::vector<engine::Handle<engine::Node>> sparkles = Shown()->Sparkles();
            // Half way through game 6 the syringe is merely in place and the plunger held, so no
            // sparkle is demanded there.
            if (k != 6) {
                EXPECT_FALSE(sparkles.empty());
            }
            switch (way) {
                case Way::BackButton:
                    Tap(TouchPointOf(Part("BtnBack")), 1);
                    break;
                case Way::CloseButton:
                    Tap(glm::vec2(display->Model()->Find(OperationDisplayerItem::CLOSE_BUTTON)->Position()), 1);
                    break;
                case Way::PatientOff:
                    bed->ReleaseAttachItem(patient);
                    break;
                case Way::LeavePlace:
                    Run("scene 4");
                    break;
            }
            Wait(0.1);
            // Handles are kept rather than plain pointers because a way out may destroy the
            // sparkles. One that is gone and one that is inactive both pass.
            for (const auto& sparkle : sparkles)
                EXPECT_TRUE(!sparkle || !sparkle->ActiveInHierarchy()) << "a sparkle is left behind";
            // HalfWay fills this handle in game 3 alone; for the other games it stays null and the
            // check passes.
            AudioPlayer* player = wiping.Get();
            EXPECT_TRUE(!player || !player->inUse || !player->source->IsPlaying()) << "the wiping sound goes on";
            // The checks below read the display of the place just left, so this way stops here;
            // EnterSurgery finds the display again in the next round.
            if (way == Way::LeavePlace) {
                Up(finger);
                continue;
            }
            EXPECT_FALSE(display->HoldsFinger());
            if (way == Way::BackButton) {
                EXPECT_NE(ShownAs<MainComponent>(), nullptr);
            } else {
                EXPECT_EQ(display->Shown(), nullptr);
                EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
            }
            // The finger that played goes on and lifts: nothing is held by it.
            Slide(finger, finger + glm::vec2(0.5f, -0.5f));
            Up(finger + glm::vec2(0.5f, -0.5f));
            EXPECT_FALSE(display->HoldsFinger());
        }
    }
}

// Only games 4 to 8 are tried, the ones HoldPiece can hold a piece in.
TEST_F(OperationFingers, ASecondFingerAFingerOffTheDisplayAndACancelledTouchLeaveNoPieceHeld) {
    enum class Fault { SecondFinger, OffTheDisplay, Cancelled };
    Start(3);
    OpenDisplay();
    for (Fault fault : {Fault::SecondFinger, Fault::OffTheDisplay, Fault::Cancelled}) {
        for (int k : {4, 5, 6, 7, 8}) {
            SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + ", game " + std::to_string(k));
            OpenGame(k);
            // HalfWay ends with the plunger held, so that finger is lifted. HoldPiece then sees
            // the syringe in place and takes the plunger again, which is the touch that gets
            // cancelled.
            if (k == 6 && fault == Fault::Cancelled) {
                // The plunger this time: the syringe goes into place first.
                engine::Handle<AudioPlayer> none;
                glm::vec2 finger = HalfWay(k, none);
                Up(finger);
            }
            glm::vec2 finger = HoldPiece(k);
            // Gathered while the game is still shown; the list matters for game 7 only.
            std::vector<NeedleObject*> pins;
            Shown()->GetNode()->GetComponentsInChildren(pins);
            switch (fault) {
                case Fault::SecondFinger: {
                    // Finger 1 comes down on the skin: it takes over, and finger 0 is not heard any more.
                    glm::vec2 other = glm::vec2(display->Model()->Position()) + glm::vec2(4.5f, -3.5f);
                    Down(other, 1);
                    EXPECT_FALSE(Holding());
                    Slide(finger, finger + glm::vec2(0.4f, 0.4f));
                    EXPECT_FALSE(Holding());
                    Up(finger);
                    Up(other, 1);
                    break;
                }
                case Fault::OffTheDisplay: {
                    glm::vec2 away = glm::vec2(display->Model()->Position()) + glm::vec2(8.0f, 0.0f);
                    finger = Slide(finger, away);
                    Up(finger);
                    break;
                }
                case Fault::Cancelled:
                    Cancel(finger);
                    break;
            }
            EXPECT_FALSE(Holding());
            EXPECT_FALSE(display->HoldsFinger());
            if (k == 7) {
                Wait(0.2);  // a pin let go sinks back in
                for (NeedleObject* pin : pins)
                    if (!pin->IsDestroyed()) {
                        EXPECT_FLOAT_EQ(pin->Percent(), 0.0f);
                    }
            }
            BackToMenu();
            Wait(0.2);
        }
    }
}
