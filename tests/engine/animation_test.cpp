/*
 * Plays animation clips written as node properties and checks the nodes after stepping the engine
 * by fixed frames. The fixture builds a cabinet with a door and knob, and an Animation holding two
 * clips.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "engine/animation/animation.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"

using namespace engine;

namespace {

struct AnimationRun : ::testing::Test {
    Engine engine{EngineConfig{}};
    Node* cabinet = Node::Create("Cabinet");
    Node* door = Node::Create("Door", cabinet);
    Node* knob = Node::Create("Knob", door);
    Animation* anim = nullptr;

    void SetUp() override {
        // Semicolons separate tracks. Each track gives a node path, a property and its time=value
        // keys; one without a path, as in the sway clip, moves the cabinet itself.
        cabinet->SetProperty("anim-open", "Door:scaleX:0=1,0.5=-0.2;Door/Knob:active:0=1,0.25=0");
        cabinet->SetProperty("anim-sway", "rotation:0=0,0.5=10,1=0");
        cabinet->SetProperty("anim-sway-loop", "true");
        auto clips = Animation::ClipsFromProperties(*cabinet);
        ASSERT_TRUE(clips);
        anim = cabinet->AddComponent<Animation>();
        anim->clips = *clips;
    }
    void Seconds(double s) {
        // Rounding the frame count keeps a product just under a whole number from losing a frame.
        for (long i = 0; i < std::lround(s * 60.0); ++i) engine.Frame(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(AnimationRun, ADoorOpensForwardsAndClosesBackwardsFromWhereItStands) {
    ASSERT_TRUE(anim->Play("open"));
    Seconds(0.3);
    EXPECT_FALSE(knob->ActiveSelf()) << "steps change at their key, never halfway";
    EXPECT_TRUE(anim->IsPlaying("open"));
    Seconds(0.3);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_NEAR(door->LocalScale().x, -0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 1.0f);

    // Half of this clip is 0.25 seconds, so 0.3 seconds backwards is enough to reach the start.
    anim->Sample("open", 0.5f);
    ASSERT_TRUE(anim->PlayBackwards("open"));
    Seconds(0.3);
    EXPECT_NEAR(door->LocalScale().x, 1.0f, 1e-5f) << "back at its start, from half way";
    EXPECT_TRUE(knob->ActiveSelf());
    EXPECT_FALSE(anim->Play("nothing"));
}

TEST_F(AnimationRun, ALoopingClipGoesRoundAndCopiesKeepTheirClips) {
    anim->Play("sway");
    Seconds(1.25);
    EXPECT_TRUE(anim->IsPlaying());
    // After 1.25 seconds the one-second loop is 0.25 into its second round, halfway from 0 to 10.
    // The tolerance covers one frame, about 0.33 degrees.
    EXPECT_NEAR(cabinet->LocalRotation(), 5.0f, 0.5f);
    Node* copy = cabinet->Clone(nullptr);
    auto* copied = copy->GetComponent<Animation>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->Play("open"));
    Seconds(0.6);
    EXPECT_NEAR(copy->Find("Door")->LocalScale().x, -0.2f, 1e-5f);
    EXPECT_NEAR(door->LocalScale().x, 1.0f, 1e-5f) << "the copy moves its own door";
}

TEST(Animation, ATrackThatCannotBeReadIsLoggedAndLeftOut) {
    Engine engine{EngineConfig{}};
    Node* node = Node::Create("Lid");
    node->SetProperty("anim-open", "Lid:spin:0=1;y:0=0,0.2=0.3;x:zero=1");
    Log::SetQuiet(true);
    Log::TakeProblems();
    auto clips = Animation::ClipsFromProperties(*node);
    ASSERT_TRUE(clips);
    // Only the y track remains: spin is no property that can be animated, and zero is no time.
    EXPECT_EQ(clips->at("open").tracks.size(), 1u);
    EXPECT_EQ(Log::TakeProblems().size(), 2u);
    EXPECT_FALSE(Animation::ClipsFromProperties(*Node::Create("Plain")));
}
