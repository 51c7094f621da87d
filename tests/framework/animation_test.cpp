/*
 * Drives sprite animations by hand-sized engine frames and compares the sprite names that show up.
 * The fixture gives a node a renderer, and its frames are named after their index, so a list of
 * names tells which frames were shown. The other tests cover sprite lookup by name, a marker that
 * fades and travels, and the components AddSpriteListBehaviours puts on a template for its copies.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_template.h"
#include "framework/animation/frame_animation.h"
#include "framework/animation/sprite_assets.h"
#include "framework/animation/sprite_list_behaviours.h"
#include "framework/behaviours/move_anim_a_object.h"

namespace {

// Appends to the list, so frames already in it keep their index. Every sprite carries the name of
// its frame.
void Fill(AtlasData& list, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        list.frames.push_back({name, sprite});
    }
}

struct AnimationFixture : ::testing::Test {
    // Must come first: members are built in the order of declaration, and the node and renderer
    // below are created while this engine exists.
    engine::Engine engine{engine::EngineConfig{}};
    engine::Node* node = engine::Node::Create("Door");
    engine::SpriteRenderer* renderer = node->AddComponent<engine::SpriteRenderer>();

    FrameAnimation* Animation(size_t frames) {
        std::vector<std::string> names;
        for (size_t i = 0; i < frames; ++i) names.push_back(std::to_string(i));
        Fill(*node->AddComponent<AtlasData>(), names);
        return node->AddComponent<FrameAnimation>();
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "none"; }
    /// The frame shown after each of `steps` intervals of 0.2 s.
    std::vector<std::string> Steps(int steps) {
        std::vector<std::string> shown;
        for (int i = 0; i < steps; ++i) {
            // Two frames of 0.1 s make up one interval of 0.2 s.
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
    // The first step goes straight to frame 1. The fifth finds no frame after 4, so the picture
    // stays and playing ends.
    EXPECT_EQ(Steps(5), (std::vector<std::string>{"1", "2", "3", "4", "4"}));
    EXPECT_FALSE(animation->isPlaying);
}

TEST_F(AnimationFixture, ALoopingBackwardPlayFromTheFirstFrameWrapsToTheLast) {
    FrameAnimation* animation = Animation(5);
    animation->isLoop = true;
    animation->PlayReversed();
    EXPECT_EQ(Steps(2), (std::vector<std::string>{"4", "3"}));
    // Stopping keeps the place in the list: the picture stays on 3 during the pause, and Continue
    // steps on to 2.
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
    // Targets outside the list are clamped to its ends: -3 shows frame 0 and 99 shows frame 4.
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
    auto* list = node->AddComponent<AtlasData>();
    // The list becomes a without a sprite, then a, b, a. Lookup passes over the empty entry and
    // returns index 1, not the later a at index 3.
    list->frames.push_back({"a", nullptr});
    Fill(*list, {"a", "b", "a"});
    assets->data.Reset(list);
    EXPECT_EQ(assets->GetSprite("a"), list->frames[1].sprite) << "the first that has a sprite";
    EXPECT_EQ(assets->GetSprite("c"), nullptr);
}

TEST_F(AnimationFixture, AMarkerFadesInTravelsItsPathFadesOutAndGoes) {
    auto* marker = node->AddComponent<MoveAnimAObject>();
    marker->SetPoints({{0, 0}});
    marker->PlayAnim();
    EXPECT_FALSE(marker->Playing()) << "one point is no path";

    // Turns false when the node is destroyed. The plain node pointer dangles from then on and must
    // not be read.
    engine::Handle<engine::Node> alive(node);
    marker->speed = 10;
    marker->SetPoints({{0, 0}, {1, 0}, {1, 1}});
    marker->PlayAnim();
    EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
    // One second in ten frames is enough for the fade from 0 to 1. The next three frames cover
    // both legs of the path and end at (1, 1).
    for (int i = 0; i < 10; ++i) engine.Frame(0.1);
    EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
    for (int i = 0; i < 3; ++i) engine.Frame(0.1);
    EXPECT_FLOAT_EQ(node->LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(node->LocalPosition().y, 1.0f);
    // Ends as soon as the marker has gone, with 1.2 s as the upper limit so that a marker that
    // stays cannot hang the test.
    for (int i = 0; i < 12 && alive; ++i) engine.Frame(0.1);
    EXPECT_FALSE(alive) << "it destroys itself once faded";
}

TEST_F(AnimationFixture, AModelsAnimatedListBecomesAFlipBookThatEachCopyPlaysOnItsOwn) {
    auto templ = engine::Node::CreateDetached("Light");
    auto* templRenderer = templ->AddComponent<engine::SpriteRenderer>();
    auto* list = templ->AddComponent<AtlasData>();
    Fill(*list, {"off", "on"});
    list->animated = true;
    list->loop = true;
    list->interval = 0.1f;
    // The copy is expected to play without a call to Play, so this has to be set before the
    // behaviours are added.
    templ->SetProperty("playing", "true");
    AddSpriteListBehaviours(*templ, engine::NodeTemplate{}, engine::ModelTemplate{});
    ASSERT_NE(templ->GetComponent<FrameAnimation>(), nullptr);

    engine::Node* copy = templ->Clone(nullptr);
    auto* animation = copy->GetComponent<FrameAnimation>();
    EXPECT_TRUE(animation->isPlaying);
    EXPECT_TRUE(animation->isLoop);
    // One frame matches the list's interval of 0.1 s and is one step: from off to on, then by
    // looping back to off.
    engine.Frame(0.1);
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite->name, "on");
    EXPECT_EQ(templRenderer->sprite, nullptr) << "the template is left as it was";
    engine.Frame(0.1);
    EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sprite->name, "off");

    // A list that is not animated gets SpriteAssets instead, wired to the copy's own AtlasData.
    auto still = engine::Node::CreateDetached("Digits");
    Fill(*still->AddComponent<AtlasData>(), {"1", "2"});
    AddSpriteListBehaviours(*still, engine::NodeTemplate{}, engine::ModelTemplate{});
    engine::Node* digits = still->Clone(nullptr);
    EXPECT_EQ(digits->GetComponent<SpriteAssets>()->GetSprite("2"),
              digits->GetComponent<AtlasData>()->frames[1].sprite);
}
