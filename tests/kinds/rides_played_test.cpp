#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "characters/character_item.h"
#include "characters/parts/character_animator.h"
#include "engine/node.h"
#include "kind_playtest.h"
#include "kinds/everyday/rides/baby_bed_item.h"
#include "kinds/everyday/rides/kiddie_ride_item.h"
#include "kinds/everyday/rides/swim_ring_item.h"
#include "kinds/everyday/rides/swing_item.h"

// The cots, the swim ring, the swing and the spring duck. Plain riders are set on by hand as the map builder does;
// characters are carried on and off by a finger.
namespace {

constexpr int NURSERY = 4;
constexpr int PARK = 6;
constexpr int FRAMES_PER_SECOND = 60;
constexpr float RIDER_GRIP_ABOVE_SEAT = 1.3f;  // world units: a finger holds a character by her middle, above her feet
constexpr float COT_DROP_HEIGHT = 2.2f;        // world units above a cot's foot where a finger lets a child go
constexpr float COT_HALF_LENGTH = 1.6f;        // world units from the cot's middle to the outside of its end posts
constexpr float HEAD_END_ACROSS = 2.6f, HEAD_END_UP = 0.7f;  // from the feet of a child lying head right
constexpr float OFF_THE_RIDE = 2.5f;                         // world units to the right of a ride: clear ground

struct RidesPlayed : KindPlaytest {
    static void SitOn(BaseItem* seat, BaseItem* rider) {
        if (BaseItem* old = rider->ParentItem()) old->ReleaseAttachItem(rider);
        ASSERT_TRUE(seat->AttachItem(rider, DepthType::Front, BaseItem::AttachType::Sit, true));
    }

    /// A finger carries the character over the seat's sit point and lets her go.
    void CarryOnto(const std::string& who, BaseItem* seat) {
        glm::vec2 sit = glm::vec2(seat->GetSitPoint()->Position());
        Run("drag " + who + " " + std::to_string(sit.x) + "," + std::to_string(sit.y + RIDER_GRIP_ABOVE_SEAT) + " 0.3");
        Run("wait 0.5");
    }

    void CarryOff(const std::string& who, BaseItem* seat) {
        glm::vec2 beside = glm::vec2(seat->GetNode()->Position()) + glm::vec2(OFF_THE_RIDE, 0);
        Run("drag " + who + " " + std::to_string(beside.x) + "," + std::to_string(beside.y) + " 0.3");
        Run("wait 0.5");
    }

    static bool Sitting(BaseItem* who, BaseItem* seat) {
        auto* person = dynamic_cast<CharacterItem*>(who);
        return person && who->ParentItem() == seat && person->GetAnimator() &&
               person->GetAnimator()->animName == CharacterParts::CharacterAnimator::AnimName::Sit;
    }

    /// How far the item moves across and up over `seconds`, frame by frame.
    glm::vec2 Travel(BaseItem* item, float seconds) {
        glm::vec2 low(1e9f), high(-1e9f);
        for (int frame = 0; frame < static_cast<int>(seconds * FRAMES_PER_SECOND); ++frame) {
            driver->Frames(1);
            glm::vec2 at = glm::vec2(item->GetNode()->Position());
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
        return high - low;
    }

    static float Seat(SwingItem* swing) { return swing->Model()->Find("Swing")->LocalRotation(); }

    /// Runs frame by frame until the swing's amplitude changes, and gives the frames that took; -1 past the limit.
    int FramesUntilAmplitudeDrops(SwingItem* swing, int limit) {
        float amplitude = swing->ShakeAngle();
        for (int frame = 1; frame <= limit; ++frame) {
            driver->Frames(1);
            if (swing->ShakeAngle() != amplitude) return frame;
        }
        return -1;
    }
};

}  // namespace

TEST_F(RidesPlayed, TheSwimRingCarriesOnlyABabyAndTheCotsAlwaysTakeSomeoneLying) {
    Open(NURSERY);
    auto* ring = Item<SwimRingItem>("swim_ring");
    auto* cot = Item<BabyBedItem>("cot");
    auto* cradle = Item<BabyBedItem>("cradle");
    BaseItem* duck = Scene::Get().GetItemById("bath_duck");
    ASSERT_TRUE(ring && cot && cradle && duck);
    EXPECT_FALSE(ring->CanPlaceItem(duck));
    EXPECT_FALSE(ring->CanPlaceItem(nullptr));

    // A finger lets the duck go over the ring: it is not carried by it.
    Look(ring);
    glm::vec2 over = glm::vec2(ring->GetNode()->Position()) + glm::vec2(0, 0.6f);
    Run("drag bath_duck " + std::to_string(over.x) + "," + std::to_string(over.y) + " 0.3");
    Run("wait 1");
    EXPECT_NE(duck->ParentItem(), ring);
    EXPECT_TRUE(cot->CanLie());
    EXPECT_TRUE(cradle->CanLie());
}

TEST_F(RidesPlayed, AChildCarriedIntoTheCradleOrTheCotLiesDownAsleepAlongItAndIsStillThereAfterARestart) {
    Open(NURSERY);
    auto* cot = Item<BabyBedItem>("cot");
    auto* cradle = Item<BabyBedItem>("cradle");
    auto* sleeper = Item<CharacterItem>("C14");
    ASSERT_TRUE(cot && cradle && sleeper);
    Look(cot);
    Run("drag baby_01 " + std::to_string(cot->GetNode()->Position().x - COT_HALF_LENGTH - 1) + ",0.5 0.3");
    ASSERT_NE(Scene::Get().GetItemById("baby_01")->ParentItem(), cot) << "the cot's baby is carried out";

    struct Case {
        BabyBedItem* bed;
        BaseItem::AttachType lying;
        float angle;
    };
    const Case cases[] = {{cradle, BaseItem::AttachType::LieRight, -CharacterItem::LIE_LEFT_ANGLE},
                          {cot, BaseItem::AttachType::LieLeft, CharacterItem::LIE_LEFT_ANGLE}};
    for (const Case& lying : cases) {
        // A finger takes her, lying by her head end that no baby covers, and lets her go over the bed.
        std::string grip = "C14";
        if (sleeper->ParentItem()) {
            glm::vec2 head = glm::vec2(sleeper->GetNode()->Position()) + glm::vec2(HEAD_END_ACROSS, HEAD_END_UP);
            grip = std::to_string(head.x) + "," + std::to_string(head.y);
        }
        glm::vec2 over = glm::vec2(lying.bed->GetNode()->Position()) + glm::vec2(0, COT_DROP_HEIGHT);
        Run("drag " + grip + " " + std::to_string(over.x) + "," + std::to_string(over.y) + " 0.3");
        Run("wait 1");
        EXPECT_EQ(sleeper->ParentItem(), lying.bed);
        EXPECT_EQ(sleeper->GetAttachType(), lying.lying);
        EXPECT_NEAR(sleeper->GetNode()->Rotation(), lying.angle, 0.5f) << "she lies down, not stands";
        EXPECT_TRUE(sleeper->IsAsleep());
        Picture("child_in_" + lying.bed->itemData()->id);
    }
    // She lies along the mattress, her head at the far end from her feet, not out of the cot.
    for (const auto& item : Run("items")["items"]) {
        if (item["id"] != "C14") continue;
        EXPECT_GE(item["box"][0].get<float>(), cot->GetNode()->Position().x - COT_HALF_LENGTH);
        EXPECT_LE(item["box"][2].get<float>(), cot->GetNode()->Position().x + COT_HALF_LENGTH);
    }

    Open(NURSERY);
    sleeper = Item<CharacterItem>("C14");
    ASSERT_TRUE(sleeper);
    EXPECT_EQ(sleeper->ParentItem(), Scene::Get().GetItemById("cot"));
    EXPECT_NEAR(sleeper->GetNode()->Rotation(), CharacterItem::LIE_LEFT_ANGLE, 0.5f);
    EXPECT_TRUE(sleeper->IsAsleep());
}

TEST_F(RidesPlayed, TheSwingSwaysTenDegreesWhileRiddenAndSwingsOutInSmallerHalfSwingsEachEndingInTheMiddle) {
    Open(PARK);
    auto* swing = Item<SwingItem>("swing");
    BaseItem* ball = Scene::Get().GetItemById("beach_ball");
    ASSERT_TRUE(swing && ball);
    Look(swing);
    EXPECT_NEAR(Seat(swing), 0, 1e-4f);
    SitOn(swing, ball);
    glm::vec2 sitting = glm::vec2(ball->GetNode()->Position());
    Run("wait 1");  // 1.5 radians into the sway: near its first turn
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), SwingItem::SHAKE_ANGLE);
    EXPECT_NEAR(Seat(swing), SwingItem::SHAKE_ANGLE * std::sin(1.5f), 0.2f);
    EXPECT_GT(glm::distance(glm::vec2(ball->GetNode()->Position()), sitting), 0.1f) << "the rider sways with the seat";
    Picture("swing_swaying");

    // Let go before the middle (phase about 1.5): the first half-swing ends at the middle, then each is smaller.
    swing->ReleaseAttachItem(ball);
    std::vector<float> amplitudes;
    while (swing->ShakeAngle() > 0) {
        ASSERT_GT(FramesUntilAmplitudeDrops(swing, 5 * FRAMES_PER_SECOND), 0) << "the swing dies out";
        EXPECT_NEAR(Seat(swing), 0, 0.01f) << "the amplitude drops as the seat passes the middle";
        amplitudes.push_back(swing->ShakeAngle());
    }
    EXPECT_EQ(amplitudes, (std::vector<float>{8, 6, 4, 2, 1, 0}));
    Run("wait 1");
    EXPECT_NEAR(Seat(swing), 0, 1e-4f);
}

TEST_F(RidesPlayed, ASwingLeftPastTheMiddleOrMountedWhileMovingFinishesItsCycleFirst) {
    Open(PARK);
    auto* swing = Item<SwingItem>("swing");
    BaseItem* ball = Scene::Get().GetItemById("beach_ball");
    ASSERT_TRUE(swing && ball);
    SitOn(swing, ball);
    Run("wait 2.5");  // phase 3.75: past the middle
    swing->ReleaseAttachItem(ball);
    // To the second middle crossing (phase 2 pi) at full amplitude: about 1.7 seconds.
    int frames = FramesUntilAmplitudeDrops(swing, 3 * FRAMES_PER_SECOND);
    EXPECT_NEAR(frames / static_cast<float>(FRAMES_PER_SECOND), (glm::two_pi<float>() - 3.75f) / 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), 8);

    // Mounted again while it dies out, it finishes its cycle at the small amplitude, then sways fully.
    FramesUntilAmplitudeDrops(swing, 3 * FRAMES_PER_SECOND);
    ASSERT_FLOAT_EQ(swing->ShakeAngle(), 6);
    SitOn(swing, ball);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), 6);
    int cycle = FramesUntilAmplitudeDrops(swing, 5 * FRAMES_PER_SECOND);
    EXPECT_GT(cycle, 0);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), SwingItem::SHAKE_ANGLE);

    // A rider left on the swing sways it again after a restart.
    Open(PARK);
    swing = Item<SwingItem>("swing");
    ASSERT_TRUE(swing);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), SwingItem::SHAKE_ANGLE);
    Run("wait 0.5");
    EXPECT_GT(std::abs(Seat(swing)), 1);
}

TEST_F(RidesPlayed, TheSpringDuckBouncesTwiceForATapAndForAsLongAsARiderStays) {
    Open(PARK);
    auto* ride = Item<KiddieRideItem>("kiddie_ride");
    BaseItem* ball = Scene::Get().GetItemById("beach_ball");
    ASSERT_TRUE(ride && ball);
    Look(ride);
    engine::Node* head = ride->Model()->Find("Front");
    float headRest = head->LocalPosition().y;
    Sounds();
    Run("tap kiddie_ride");
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake);
    EXPECT_TRUE(Heard("sound_kiddie_ride"));
    Run("wait 0.4");
    EXPECT_NEAR(ride->Lift(), KiddieRideItem::UP_Y, 0.005f);
    EXPECT_NEAR(head->LocalPosition().y - headRest, ride->Lift(), 1e-5f) << "the duck goes up with the lift";
    EXPECT_NEAR(ride->Model()->Find("Spring")->LocalScale().y, 1.2f, 0.01f);
    Picture("kiddie_ride_up");
    Run("wait 1.1");
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake) << "two bounces of 0.8 seconds";
    Run("wait 0.2");
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Static);
    EXPECT_FLOAT_EQ(ride->Lift(), 0);
    EXPECT_FLOAT_EQ(head->LocalPosition().y, headRest);

    // With a rider it bounces on, lifting the rider; a tap then does nothing more.
    SitOn(ride, ball);
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake);
    float seated = ball->GetNode()->Position().y;
    Run("wait 0.4");
    EXPECT_NEAR(ball->GetNode()->Position().y - seated, ride->Lift(), 0.01f);
    Run("tap kiddie_ride");
    Run("wait 3");
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake);

    Open(PARK);
    ride = Item<KiddieRideItem>("kiddie_ride");
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake) << "a ride built with its rider bounces";
    EXPECT_TRUE(Heard("sound_kiddie_ride"));
    ride->ReleaseAttachItem(Scene::Get().GetItemById("beach_ball"));
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Static);
    Run("wait 0.5");
    EXPECT_FLOAT_EQ(ride->Lift(), 0) << "the lift sinks back when the rider leaves";
}

TEST_F(RidesPlayed, AChildCarriedOntoTheSwingOrTheSpringDuckSitsOnItRidesItThroughARestartAndGetsOffAgain) {
    Open(PARK);
    auto* swing = Item<SwingItem>("swing");
    auto* ride = Item<KiddieRideItem>("kiddie_ride");
    ASSERT_TRUE(swing && ride);
    Look(swing);
    CarryOnto("C15", swing);
    BaseItem* swinger = Scene::Get().GetItemById("C15");
    ASSERT_TRUE(Sitting(swinger, swing));
    EXPECT_GT(Travel(swinger, 4.2f).x, 0.5f) << "she sways to and fro with the seat";
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), SwingItem::SHAKE_ANGLE);
    Picture("swing_child");

    Look(ride);
    CarryOnto("C21", ride);
    BaseItem* rider = Scene::Get().GetItemById("C21");
    ASSERT_TRUE(Sitting(rider, ride));
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake);
    EXPECT_NEAR(Travel(rider, 1.6f).y, KiddieRideItem::UP_Y, 0.01f) << "the duck bounces her up and down";
    EXPECT_LT(Travel(rider, 0.8f).x, 1e-3f);
    Picture("kiddie_ride_child");

    Open(PARK);
    swing = Item<SwingItem>("swing");
    ride = Item<KiddieRideItem>("kiddie_ride");
    swinger = Scene::Get().GetItemById("C15");
    rider = Scene::Get().GetItemById("C21");
    ASSERT_TRUE(swing && ride && swinger && rider);
    EXPECT_TRUE(Sitting(swinger, swing)) << "still on the swing the next day";
    EXPECT_TRUE(Sitting(rider, ride)) << "still on the duck";
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Shake);
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), SwingItem::SHAKE_ANGLE);

    Look(ride);
    CarryOff("C21", ride);
    EXPECT_NE(rider->ParentItem(), ride);
    EXPECT_EQ(ride->GetState(), KiddieRideItem::State::Static) << "the duck stops when she gets off";
    Look(swing);
    Run("wait 0.5");
    CarryOff("C15", swing);
    EXPECT_NE(swinger->ParentItem(), swing);
    Run("wait 8");
    EXPECT_FLOAT_EQ(swing->ShakeAngle(), 0) << "the empty swing swings out and stands still";
    EXPECT_NEAR(Seat(swing), 0, 1e-4f);
}
