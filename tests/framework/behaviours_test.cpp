/*
 * Steps small behaviours through frames of chosen length and compares the node's scale, rotation,
 * position or colour with values worked out by hand. BehaviourFixture supplies a bare engine and
 * one node, which is enough for most of the behaviours. The map editor test builds the whole game
 * scene instead, as it needs the camera manager.
 */
#include <gtest/gtest.h>

#include <set>
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

#include "framework/behaviours/blink_object.h"
#include "framework/behaviours/button_object.h"
#include "framework/behaviours/float_object.h"
#include "framework/behaviours/shake_object.h"
#include "framework/behaviours/zoom_in_out_object.h"
#include "framework/camera/camera_manager.h"
#include "framework/devtools/map_editor.h"
#include "framework/devtools/sync_color.h"
#include "game_fixture.h"

namespace {

struct BehaviourFixture : ::testing::Test {
    engine::Engine engine{engine::EngineConfig{}};
    engine::Node* node = engine::Node::Create("Thing");
    void Frames(int n, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
};

}  // namespace

TEST_F(BehaviourFixture, AButtonGrowsInASixthOfASecondAndIgnoresASecondPressUntilItShrinks) {
    auto* button = node->AddComponent<ButtonObject>();
    // The grown scale for x and y comes first, then the scale to return to.
    button->InitParams(1.25f, 1.25f, 1, 1);
    button->ZoomIn();
    // Five frames make 0.15 s, just short of a sixth of a second, and the sixth makes 0.18 s. The
    // last step overshoots, so the scale has to be clamped to exactly 1.25.
    Frames(5, 0.03);
    EXPECT_LT(node->LocalScale().x, 1.25f);
    Frames(1, 0.03);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.25f);
    EXPECT_EQ(button->State(), ButtonObject::Anim::Static);
    button->ZoomIn();
    EXPECT_EQ(button->State(), ButtonObject::Anim::Static) << "already grown";
    button->ZoomOut();
    Frames(10, 0.03);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.0f);
}

TEST_F(BehaviourFixture, AnAxisThatShrinksOnTheWayInCountsAsArrivedAtOnce) {
    auto* button = node->AddComponent<ButtonObject>();
    button->InitParams(1.01f, 0.95f, 1, 1);
    button->ZoomIn();
    Frames(1, 0.1);
    // After 0.1 s, 0.6 of the sixth of a second has gone: x is 1 + 0.01 * 0.6 = 1.006 and y is 1 -
    // 0.05 * 0.6 = 0.97. The second frame passes the end and both axes land on their targets.
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.006f);
    EXPECT_FLOAT_EQ(node->LocalScale().y, 0.97f);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.01f);
    EXPECT_FLOAT_EQ(node->LocalScale().y, 0.95f);
}

TEST_F(BehaviourFixture, AShakeToldToShakeAgainStartsFromZero) {
    auto* shake = node->AddComponent<ShakeObject>();
    shake->IsShake(true);
    Frames(6, 0.05);
    // At 0.3 s the first swing is on its way back: 30 * 0.1 = 3. Counted from zero again, 0.05 s
    // gives 30 * 0.05 = 1.5.
    EXPECT_NEAR(node->Rotation(), 30 * (0.4f - 0.3f), 1e-3f);
    shake->IsShake(true);
    Frames(1, 0.05);
    EXPECT_NEAR(node->Rotation(), 30 * 0.05f, 1e-3f);
    Frames(40, 0.05);
    EXPECT_FALSE(shake->Shaking());
    EXPECT_NEAR(node->Rotation(), 0.0f, 1e-4f);
    // Compares the angle just before and at each time where the swing changes direction. At 30 a
    // second, 1e-4 s moves it by 0.003, so a larger difference would be a jump.
    for (float t : {0.2f, 0.6f, 1.0f, 1.4f})
        EXPECT_NEAR(ShakeObject::AngleAt(t - 1e-4f), ShakeObject::AngleAt(t), 0.01f) << "the swing is smooth at " << t;
}

TEST_F(BehaviourFixture, PulsesSwellHalfWayThroughEachCycle) {
    // A starting scale other than 1 shows that the range is a share of it: 2 * (1 + 0.5) = 3,
    // where adding the range would give 2.5.
    node->SetLocalScale({2, 2});
    auto* zoom = node->AddComponent<ZoomInOutObject>();
    zoom->range = 0.5f;
    zoom->speed = 2;
    auto* bob = engine::Node::Create("Bob");
    bob->SetLocalPosition(glm::vec3(1, 1, 0));
    bob->AddComponent<FloatObject>()->speed = 2;
    Frames(5, 0.05);  // a quarter second: the middle of a pulse
    EXPECT_NEAR(node->LocalScale().x, 3.0f, 1e-4f);
    EXPECT_NEAR(bob->LocalPosition().y, 2.0f, 1e-4f);
    Frames(5, 0.05);
    EXPECT_NEAR(node->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(bob->LocalPosition().y, 1.0f, 1e-4f);
}

TEST_F(GameFixture, TheMapEditorMovesTheCameraWithTheFirstHeldArrow) {
    BuildGameScene();
    engine::Node::Create("Editor")->AddComponent<MapEditor>();
    // The bootstrap runs in this frame and gives CameraManager its camera; before it there is
    // nothing to measure from.
    Frames(1);
    engine::Node* camera = CameraManager::Instance().CameraNode();
    glm::vec3 start = camera->Position();
    engine::Input::Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Right});
    engine::Input::Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Left});
    // Both keys are down and right was pressed first, yet the camera goes left, 0.2 units in 0.1
    // s.
    engine->Frame(0.1);
    EXPECT_NEAR(camera->Position().x - start.x, -0.2f, 1e-4f) << "left is looked at first";
    EXPECT_FLOAT_EQ(camera->Position().y, start.y);
}

TEST_F(BehaviourFixture, SyncColorKeepsTheMaterialTintedWithTheRenderersColourEveryFrame) {
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->color = {0.5f, 0.25f, 1.0f, 0.8f};
    node->AddComponent<SyncColor>();
    Frames(1);
    EXPECT_EQ(renderer->materialColor, renderer->color);
    // A second colour shows that the tint is copied again later and not just at the start.
    renderer->color = {1.0f, 0.0f, 0.0f, 1.0f};
    Frames(1);
    EXPECT_EQ(renderer->materialColor, renderer->color);
    engine::Node::Create("Bare")->AddComponent<SyncColor>();
    Frames(1);  // without a renderer the aid does nothing
}

TEST_F(BehaviourFixture, AnEyeWaitsWholeSecondsBetweenBlinksAndShutsHalfWay) {
    auto* eye = node->AddComponent<BlinkObject>();
    std::set<float> waits;
    // Draws often enough that each of the five waits should turn up. The set drops repeats, so it
    // holds just the distinct values.
    for (int i = 0; i < 200; ++i) {
        eye->ResetTime();
        waits.insert(eye->Waiting());
    }
    EXPECT_EQ(waits, (std::set<float>{3, 4, 5, 6, 7}));
    Frames(1, 0.02);
    // The limit of 400 steps is 8 s, longer than the longest wait of 7 s. One frame ran before the
    // counting, which is why 149 steps are accepted for 3 s.
    int steps = 0;
    while (eye->Waiting() > 0 && steps < 400) Frames(1, 0.02), ++steps;
    EXPECT_GE(steps, 149) << "the first wait is at least 3 s of 0.02 s steps";
    Frames(10, 0.02);  // 0.2 s into the blink: shut
    EXPECT_NEAR(node->LocalScale().y, 0.0f, 0.11f);
    // Now 0.42 s into the blink: the eye is fully open and the next wait has been drawn, of which
    // little can have passed.
    Frames(11, 0.02);
    EXPECT_FLOAT_EQ(node->LocalScale().y, 1.0f);
    EXPECT_GE(eye->Waiting(), 2.9f);
}
