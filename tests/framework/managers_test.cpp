/*
 * Tests the camera, the list of views and the effect pools inside a built game scene, and one
 * curve function that needs no engine. The scene tests call BuildGameScene and run a frame before
 * they use the managers. Camera moves are read from the events they fire, a hidden scene from the
 * camera's far distance, and the reuse of effects from node pointers and handles.
 */
#include <gtest/gtest.h>

#include "engine/resources/model_resource.h"
#include "framework/camera/camera_manager.h"
#include "framework/effects/effect_manager.h"
#include "framework/effects/game_pool_manager.h"
#include "framework/ui/managed_view.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/math_util.h"
#include "game_fixture.h"

namespace {

struct RatioListener {
    // Kept in order of arrival, so an index tells which move sent the ratio.
    std::vector<float> ratios;
    void Moved(const BaseEvent& evt) { ratios.push_back(*evt.Parameter<float>()); }
};

struct View : ManagedView {
    // Set by hand before OpenView or CloseView is called, so that IsOpen already gives the new
    // state by then.
    bool open = false;
    bool IsOpen() const override { return open; }
};

constexpr const char* EFFECT = "assets/effect/efc_blink_1";

}  // namespace

TEST_F(GameFixture, TheCameraStaysInsideTheMapAndReportsWhereItStandsAsARatio) {
    BuildGameScene();
    Frames(1);
    CameraManager& camera = CameraManager::Instance();
    RatioListener listener;
    camera.Bind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler::Of<&RatioListener::Moved>(&listener));

    // This is half the visible width: the half height 5.12 times 16/9. The camera's smallest x
    // equals it, which puts the left edge of the view at 0.
    EXPECT_FLOAT_EQ(camera.WSize(), 9.1022224f) << "16:9 screen";
    camera.ResetPosition();
    EXPECT_FLOAT_EQ(camera.GetPosition().x, 9.1022224f);
    EXPECT_FLOAT_EQ(camera.GetPosition().y, 5.12f);
    EXPECT_FLOAT_EQ(camera.GetPosition().z, -6.0f);

    camera.SetBorder(40);
    // The largest x is the border less half the width: 40 - 9.1022224 = 30.897778.
    EXPECT_FLOAT_EQ(camera.MaxX(), 30.897778f);
    camera.SetPositionX(100);
    EXPECT_FLOAT_EQ(camera.GetPosition().x, 30.897778f);
    camera.SetPositionX(-3);
    EXPECT_FLOAT_EQ(camera.GetPosition().x, 9.1022224f);
    ASSERT_EQ(listener.ratios.size(), 3u);
    // Index 1 is the move to 100, held at the right end, and index 2 the move to -3, held at the
    // left end.
    EXPECT_FLOAT_EQ(listener.ratios[1], 1.0f);
    EXPECT_FLOAT_EQ(listener.ratios[2], 0.0f);

    // The camera stands at x 9.1022224, so its right edge is at about 18.204: 18.1 is inside and
    // 18.3 is not, until a margin of 0.5 moves the edge to about 18.704.
    EXPECT_TRUE(camera.InCamera({18.1f, 0, 0}, 0));
    EXPECT_FALSE(camera.InCamera({18.3f, 0, 0}, 0));
    EXPECT_TRUE(camera.InCamera({18.3f, 0, 0}, 0.5f));

    camera.SetBorder(10);  // narrower than the window: no scroll range
    camera.SetPositionX(20);
    // The largest x is now about 0.898, below the smallest one of 9.102; the upper limit wins.
    EXPECT_FLOAT_EQ(camera.GetPosition().x, 10 - camera.WSize());
    EXPECT_FLOAT_EQ(listener.ratios.back(), 0.0f) << "an empty range never divides by zero";
    camera.UnBind(GameEvent::CAMERA_POS_CHANGED, EventObjectHandler::Of<&RatioListener::Moved>(&listener));
}

TEST_F(GameFixture, ACoveringScreenHidesTheSceneOnlyWhileItIsOpen) {
    BuildGameScene();
    Frames(1);
    UIManager& ui = UIManager::Instance();
    View plain, covering;
    covering.isHideScene = true;
    ui.AddView(&plain);
    ui.AddView(&covering);
    // Turns the order plain, covering into covering, plain without listing plain twice.
    ui.AddView(&plain);
    EXPECT_EQ(ui.Views(), (std::vector<ManagedView*>{&covering, &plain})) << "a listed view moves to the end";
    EXPECT_FLOAT_EQ(CameraManager::Instance().Far(), CameraManager::CAMERA_FAR) << "a closed view hides nothing";

    covering.open = true;
    ui.OpenView(&covering);
    EXPECT_FLOAT_EQ(CameraManager::Instance().Far(), UIManager::HIDDEN_SCENE_FAR);
    covering.open = false;
    ui.CloseView(&covering);
    EXPECT_FLOAT_EQ(CameraManager::Instance().Far(), CameraManager::CAMERA_FAR);
    // The manager keeps plain pointers to these local views, so they are taken out before they go
    // out of scope.
    ui.RemoveView(&covering);
    ui.RemoveView(&plain);
    EXPECT_TRUE(ui.Views().empty());
}

TEST_F(GameFixture, EffectsComeFromTheirPoolRecyclingTheOldestAtTheLimit) {
    BuildGameScene();
    Frames(1);
    GamePoolManager& pools = GamePoolManager::Instance();
    auto sparkle = std::make_shared<engine::ModelResource>();
    sparkle->root = engine::Node::CreateDetached("Sparkle");
    // The 50 is the limit on copies that the 51st ShowEffect below runs into.
    pools.InitPrefabPool(EFFECT, sparkle, 1, 50, 1, 10);

    std::vector<engine::Node*> shown(50);
    for (engine::Node*& effect : shown) effect = EffectManager::Instance().ShowEffect(EFFECT, {1, 2, 0}, 1.0f);
    // Made before the reuse: afterwards the node's address is the same, but this handle tests
    // false, so only a handle can tell the old effect from the new one.
    engine::Handle<engine::Node> first(shown.front());
    engine::Node* fiftyFirst = EffectManager::Instance().ShowEffect(EFFECT, {3, 4, 0}, 1.0f);
    EXPECT_EQ(fiftyFirst, shown.front()) << "the 51st reuses the copy handed out first";
    EXPECT_FALSE(first) << "and holders of the old one see it gone";
    EXPECT_FLOAT_EQ(fiftyFirst->Position().x, 3.0f);

    engine::Node* stranger = engine::Node::Create("Stranger");
    pools.Despawn(stranger);
    EXPECT_TRUE(stranger->ActiveSelf()) << "what the pool did not hand out is left alone";

    Frames(70);
    EXPECT_FALSE(shown.back()->ActiveSelf()) << "an effect goes back after its life time";

    pools.ClearPerfabPool();
    // Without a pool under the path nothing is shown and the result is null; setting the pool up
    // again makes the same path work.
    EXPECT_EQ(EffectManager::Instance().ShowEffect(EFFECT, {0, 0, 0}, 1.0f), nullptr);
    pools.InitPrefabPool(EFFECT, sparkle, 1, 50, 1, 10);
    EXPECT_NE(EffectManager::Instance().ShowEffect(EFFECT, {0, 0, 0}, 1.0f), nullptr);
    pools.ClearPerfabPool();
}

TEST(MathUtil, TheCurveIsATriangleWaveOfPeriodFourAndNegativeValuesComeBackAsRemainders) {
    struct Case {
        float v, expected;
    };
    // At 2.5 the wave is half way from 0 at 2 down to -1 at 3, giving -0.5; 5 is one period past
    // 1, giving 1. Below zero, -5 leaves the remainder -1, which is returned unchanged.
    for (Case c :
         {Case{0, 0}, {0.5f, 0.5f}, {1, 1}, {2, 0}, {2.5f, -0.5f}, {3, -1}, {3.5f, -0.5f}, {5, 1}, {-1, -1}, {-5, -1}})
        EXPECT_FLOAT_EQ(MathUtil::GetCurveValue(c.v), c.expected) << "v = " << c.v;
}
