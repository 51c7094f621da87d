/*
 * Carries the finger clip about with `down`, `move` and `up` commands and compares what the scene
 * and the rope simulation hold afterwards. Clip() and Cable() look their items up by id, Links()
 * and Places() turn the cable into points that can be compared between frames, and HomeAt() is
 * where the clip must end. Tests wait for the cable to settle before they judge its sleep, and
 * they open the theatre again to see what survives a restart.
 */
#include "played_kinds.h"

#include <glm/geometric.hpp>

#include "characters/character_item.h"
#include "characters/parts/hand.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rope_world.h"
#include "kinds/hospital/tools/link_rope_item.h"
#include "kinds/hospital/tools/rope_item.h"
#include "scene/play/scene.h"
#include "support/frame_seconds.h"
#include "support/played_points.h"

using test_support::Xy;

// The theatre's finger clip on its cable from the heart monitor, under a real finger: the cable hangs from its holder,
// swings without thrashing while the clip is carried, and sleeps at rest; the clip flies home when let go.
namespace {

constexpr int SURGERY = 3;
constexpr const char* MONITOR_VIEW = "33";
constexpr int CABLE_LINKS = 8;
constexpr double SETTLE_SECONDS = 5.0;  // for a swinging cable to come to rest and sleep
constexpr float FRAME_SECONDS = static_cast<float>(test_support::FRAME_SECONDS);

struct RopeToolsPlayed : PlayedKinds {
    // Looked up on each call instead of being kept, so it gives the current scene's clip after
    // another Open() too; null if the item under that id is of another kind.
    LinkRopeItem* Clip() { return dynamic_cast<LinkRopeItem*>(Scene::Get().GetItemById("pulse_clip")); }
    RopeItem* Cable() { return dynamic_cast<RopeItem*>(Scene::Get().GetItemById("pulse_clip_cable")); }
    static engine::RopeWorld& Ropes() { return engine::PhysicsWorld::Current()->Ropes(); }

    /// The cable's links from its holder on, as the simulation leaves them.
    std::vector<engine::Node*> Links() {
        std::vector<engine::Body*> bodies;
        Cable()->Model()->GetComponentsInChildren(bodies);
        std::vector<engine::Node*> links;
        // Bodies that are not dynamic are left out, so what remains is what the simulation moves,
        // and the count can be held against CABLE_LINKS.
        for (engine::Body* body : bodies)
            if (body->type == engine::BodyType::Dynamic) links.push_back(body->GetNode());
        return links;
    }
    static std::vector<glm::vec2> Places(const std::vector<engine::Node*>& links) {
        std::vector<glm::vec2> at;
        at.reserve(links.size());
        for (engine::Node* link : links) at.emplace_back(link->Position());
        return at;
    }
    glm::vec2 ClipAt() { return glm::vec2(Clip()->GetNode()->Position()); }
    // Needs a clip that has found its home; Home() is null for a clip whose home is missing.
    glm::vec2 HomeAt() { return glm::vec2(Clip()->Home()->GetPlacePoint()->Position()); }
};

}  // namespace

TEST_F(RopeToolsPlayed, TheCableHangsTiedToTheClipAtHomeAndSleepsAtRest) {
    Open(SURGERY);
    Run("camera " + std::string(MONITOR_VIEW));
    ASSERT_NE(Clip(), nullptr);
    ASSERT_NE(Cable(), nullptr);
    EXPECT_EQ(Clip()->ParentItem(), Clip()->Home()) << "the clip rests on its monitor";
    EXPECT_EQ(Clip()->GetAttachType(), BaseItem::AttachType::PlacePoint);
    ASSERT_NE(Cable()->Joint(), nullptr);
    EXPECT_EQ(Cable()->Target(), Clip()->Model()->Find("Tie"));
    // The joint must hold the body on the very node that Target() names, or the cable would be
    // tied to something other than the clip's "Tie" part.
    EXPECT_EQ(Cable()->Joint()->connectedBody.Get(), Cable()->Target()->GetComponent<engine::Body>());
    ASSERT_EQ(Links().size(), static_cast<size_t>(CABLE_LINKS));
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(Ropes().AwakeLinkCount(), 0) << "a cable at rest sleeps";
    glm::vec2 knot = Cable()->Joint()->GetNode()->Position();
    EXPECT_LT(glm::distance(knot, glm::vec2(Cable()->Target()->Position())), 0.05f) << "its end is at the clip";
    float lowest = 1e9f;
    for (glm::vec2 at : Places(Links())) lowest = std::min(lowest, at.y);
    // Measured from the lower of the two ends: with ends at 2.0 and 1.6, some link must hang below
    // 1.4.
    EXPECT_LT(lowest, std::min(knot.y, Cable()->GetNode()->Position().y) - 0.2f) << "it sags between its ends";
    EXPECT_GT(Cable()->GetNode()->Position().z, Clip()->GetNode()->Position().z) << "drawn behind the clip";
    Picture("clip_cable_at_rest");
}

TEST_F(RopeToolsPlayed, CarriedTheCableSwingsWithoutThrashingAndTheClipLetGoFliesHomeWithoutFalling) {
    Open(SURGERY);
    Run("camera " + std::string(MONITOR_VIEW));
    // The cable is at rest before the grab, so the speeds and awake links measured below come from
    // the carrying.
    Wait(SETTLE_SECONDS);
    glm::vec2 home = HomeAt();
    json grab = Run("node pulse_clip");
    Run("down 0 " + Xy(grab["x"], grab["y"].get<float>() + 0.3f));
    // These pointers serve for the whole carry, which is sound because the place is not opened
    // again until the test's end.
    std::vector<engine::Node*> links = Links();
    float fastest = 0;
    int awake = 0;
    for (int frame = 0; frame < 90; ++frame) {
        float along = static_cast<float>(frame) / 90.0f;
        std::vector<glm::vec2> before = Places(links);
        // The path is worked out from the grab point, not from where the clip is now, so a lagging
        // clip cannot bend it. Frame 45 is half way: 1.5 to the left and 0.75 down.
        Run("move 0 " + Xy(grab["x"].get<float>() - 3.0f * along, grab["y"].get<float>() + 0.3f - 1.5f * along));
        std::vector<glm::vec2> after = Places(links);
        // Each `move` counts as one frame, so the distance a link covers across it, divided by the
        // frame's length, is its speed. At 60 frames a second the limit of 12 would be 0.2 units a
        // frame.
        for (size_t i = 0; i < links.size(); ++i)
            fastest = std::max(fastest, glm::distance(before[i], after[i]) / FRAME_SECONDS);
        // The peak is kept, so links that doze off towards the end do not hide that they swung.
        awake = std::max(awake, Ropes().AwakeLinkCount());
    }
    EXPECT_GT(awake, 0) << "the cable swings while the clip is carried";
    EXPECT_LT(fastest, 12.0f) << "units per second: the links follow, they never thrash";
    Picture("clip_carried");

    // Read before the finger lifts, because the flight that is measured below starts from here.
    glm::vec2 released = ClipAt();
    Run("up 0");
    EXPECT_EQ(Clip()->ParentItem(), Clip()->Home()) << "let go over the floor, it hangs on its home at once";
    // The parent changes at once while the position still has to catch up, so both are checked.
    EXPECT_TRUE(Clip()->IsFlyingHome());
    float left = glm::distance(released, home);
    // At most 60 waits of 0.016 seconds, 0.96 in all. The loop also ends when the limit runs out,
    // so the check after it tells whether the clip arrived.
    for (int frame = 0; frame < 60 && Clip()->IsFlyingHome(); ++frame) {
        Run("wait 0.016");
        float now = glm::distance(ClipAt(), home);
        // The distance left may not grow from one step to the next; the small margin allows for
        // rounding.
        ASSERT_LE(now, left + 1e-4f) << "it only ever comes nearer home, it never falls";
        left = now;
        if (frame == 6) Picture("clip_flying_home");
    }
    EXPECT_FALSE(Clip()->IsFlyingHome()) << "home within a second";
    EXPECT_LT(glm::distance(ClipAt(), home), 1e-4f);
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(Ropes().AwakeLinkCount(), 0) << "and the cable sleeps again";

    Open(SURGERY);
    EXPECT_EQ(Clip()->ParentItem(), Clip()->Home()) << "it is home after a restart";
}

// What a clip was put on lets it go without a finger (a patient carried off or undressed, a trolley cleared): the clip
// goes home by itself.
TEST_F(RopeToolsPlayed, AClipLetGoByWhatItWasPutOnGoesHomeByItself) {
    Open(SURGERY);
    // The instrument trolley plays the patient's part here.
    BaseItem* patient = Scene::Get().GetItemById("instrument_trolley");
    ASSERT_NE(patient, nullptr);
    // Release from the home itself leaves the clip free, unlike the release from the trolley
    // further down, which sends it back.
    Clip()->Home()->ReleaseAttachItem(Clip());
    EXPECT_EQ(Clip()->ParentItem(), nullptr) << "taken off its home, it does not go back by itself";
    Clip()->SetPosition(patient->GetNode()->Position().x, patient->GetNode()->Position().y + 1);
    ASSERT_TRUE(patient->AttachItem(Clip(), DepthType::Front, BaseItem::AttachType::Place, false));
    Wait(1);
    EXPECT_EQ(Clip()->ParentItem(), patient) << "put there without a finger, it stays";
    patient->ReleaseAttachItem(Clip());
    EXPECT_EQ(Clip()->ParentItem(), Clip()->Home());
    Wait(1);
    EXPECT_FALSE(Clip()->IsFlyingHome());
    EXPECT_LT(glm::distance(ClipAt(), HomeAt()), 1e-4f);
}

TEST_F(RopeToolsPlayed, AClipLetGoOnAPatientsHandStaysThere) {
    Open(SURGERY);
    auto* patient = dynamic_cast<CharacterItem*>(Scene::Get().GetItemById("C16"));
    ASSERT_NE(patient, nullptr);
    Run("camera " + std::to_string(patient->GetNode()->Position().x + 2));
    // The hand's place is read once, so the finger heads for a fixed point.
    glm::vec2 hand(patient->GetRightHand()->lowerArm->Position());
    json grab = Run("node pulse_clip");
    glm::vec2 from(grab["x"].get<float>(), grab["y"].get<float>() + 0.3f);
    Run("down 0 " + Xy(from.x, from.y));
    // Starts at 1 because `down` already stands at the start; step 15 is half way and step 30
    // lands on the hand.
    for (int step = 1; step <= 30; ++step) {
        glm::vec2 at = from + (hand - from) * (static_cast<float>(step) / 30.0f);
        Run("move 0 " + Xy(at.x, at.y));
    }
    // The finger rests over the hand before it lifts, so the clip is let go there and not in
    // mid-swing.
    Wait(0.3);
    Run("up 0");
    Wait(1);
    EXPECT_EQ(Clip()->ParentItem(), patient) << "the patient holds the clip";
    EXPECT_FALSE(Clip()->IsFlyingHome());
    Picture("clip_on_patient");
    Open(SURGERY);
    // The patient is looked up again, since the pointer above belongs to the scene before the
    // restart.
    EXPECT_EQ(Clip()->ParentItem(), Scene::Get().GetItemById("C16")) << "and still after a restart";
}
