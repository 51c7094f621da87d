#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/frame_animation.h"
#include "framework/animation/sprite_assets.h"
#include "framework/behaviours/move_anim_a_object.h"

namespace {

std::shared_ptr<AtlasData> Frames(std::vector<std::string> names) {
    auto atlas = std::make_shared<AtlasData>();
    for (auto& name : names) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        atlas->sprites.push_back(sprite);
    }
    return atlas;
}

struct AnimationFixture : ::testing::Test {
    engine::Engine engine{engine::EngineConfig{}};
    engine::Node* node = engine::Node::Create("Door");
    engine::SpriteRenderer* renderer = node->AddComponent<engine::SpriteRenderer>();

    FrameAnimation* Animation(size_t frames) {
        std::vector<std::string> names;
        for (size_t i = 0; i < frames; ++i) names.push_back(std::to_string(i));
        auto* animation = node->AddComponent<FrameAnimation>();
        animation->assets = Frames(names);
        return animation;
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "none"; }
    /// The frame shown after each of `steps` intervals of 0.2 s.
    std::vector<std::string> Steps(int steps) {
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            engine.Frame(0.1);
            engine.Frame(0.1);
            shown.push_back(Shown());
        }
        return shown;
    }
};

}  // namespace

TEST_F(AnimationFixture, AForwardPlayStepsEachIntervalAndStopsOnTheLastFrame) {
    FrameAnimation* animation = Animation(5);
    animation->Play();
    EXPECT_EQ(Shown(), "none") << "nothing changes until the first step";
    EXPECT_EQ(Steps(5), (std::vector<std::string>{"1", "2", "3", "4", "4"}));
    EXPECT_FALSE(animation->isPlaying);
}

TEST_F(AnimationFixture, ALoopingBackwardPlayFromTheFirstFrameWrapsToTheLast) {
    FrameAnimation* animation = Animation(5);
    animation->isLoop = true;
    animation->PlayReversed();
    EXPECT_EQ(Steps(2), (std::vector<std::string>{"4", "3"}));
    animation->Stop();
    EXPECT_EQ(Steps(1), (std::vector<std::string>{"3"}));
    animation->Continue();
    EXPECT_EQ(Steps(1), (std::vector<std::string>{"2"}));
}

TEST_F(AnimationFixture, JumpsStayInsideTheListAndShowAtOnce) {
    FrameAnimation* animation = Animation(5);
    struct Case {
        int to;
        const char* shown;
    };
    for (Case c : {Case{-3, "0"}, {99, "4"}, {2, "2"}}) {
        animation->JumpToFrame(c.to);
        EXPECT_EQ(Shown(), c.shown) << "jump to " << c.to;
    }
    animation->GotoLastFrame();
    EXPECT_EQ(Shown(), "4");
    animation->GotoFirstFrame();
    EXPECT_EQ(Shown(), "0");
    EXPECT_FALSE(animation->isPlaying);
}

TEST_F(AnimationFixture, ASpriteListGivesTheFirstOfTwoSpritesThatShareAName) {
    auto* assets = node->AddComponent<SpriteAssets>();
    EXPECT_EQ(assets->GetSprite("a"), nullptr);
    assets->data = Frames({"a", "b", "a"});
    EXPECT_EQ(assets->GetSprite("a"), assets->data->sprites[0]);
    EXPECT_EQ(assets->GetSprite("c"), nullptr);
}

TEST_F(AnimationFixture, AMarkerFadesInTravelsItsPathFadesOutAndGoes) {
    auto* marker = node->AddComponent<MoveAnimAObject>();
    marker->SetPoints({{0, 0}});
    marker->PlayAnim();
    EXPECT_FALSE(marker->Playing()) << "one point is no path";

    engine::Handle<engine::Node> alive(node);
    marker->speed = 10;
    marker->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    marker->PlayAnim();
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
    for (int i = 0; i < 10; ++i) engine.Frame(0.1);
    EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
    for (int i = 0; i < 3; ++i) engine.Frame(0.1);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 1.0f);
    for (int i = 0; i < 12 && alive; ++i) engine.Frame(0.1);
    EXPECT_FALSE(alive) << "it destroys itself once faded";
}
