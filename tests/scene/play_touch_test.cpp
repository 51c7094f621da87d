// Fingers through the engine's input: slots, the camera's one owner, edge scrolling, flicks, cancelled touches and
// the drawer.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/camera/camera_manager.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
#include "play_fixture.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"

namespace {

namespace Script = ItemScriptTypeConst;

// Plays finger events against one small map with a cup on the floor and a character waiting in the
// drawer. An event goes through the engine's input and is followed by a frame, in which the scene
// gives the finger a slot, picks an item or hands over the camera. The tests then run more frames
// and read the slots, the camera's motion type and the items' places. SetUp enters the map, so
// each test starts with the game running and the drawer closed.
class PlayTouch : public PlayFixture {
protected:
    void SetUp() override {
        Config("cup", [](ItemData& c) { c.placeType = 1; });
        Config("character3", [](ItemData& c) {
            c.scriptType = Script::CHARACTER;
            c.model = "person";
        });
        ItemModel("cup", {0.8f, 0.8f});
        ItemModel("person", {1.0f, 3.0f});
        MapTemplate(
            [](engine::Node& items) { engine::Node::Create("cup", &items)->SetLocalPosition(glm::vec2(20, 0)); });
        // Map 0 is no map's number, so the character stays in the drawer when the map is built.
        DrawerTemplate([](engine::Node& items) { engine::Node::Create("character3,0,0,0", &items); });
        StartGame();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use `cup`
        // without checking it.
        ASSERT_TRUE(Enter());
        cup = Item("cup");
        ASSERT_TRUE(cup);
    }

    /// A world point at a screen x, at the height of the cup's middle.
    glm::vec2 AtScreenX(float x) const { return {ToWorld({x, 0.0f}).x, Where(cup).y + 0.4f}; }
    float ScreenWidth() const { return static_cast<float>(engine->Config().screenSize.x); }
    void TapDrawerButton() {
        // The button slides along with the drawer, so its place is worked out from the root at
        // every tap. The same tap opens a closed drawer and closes an open one.
        glm::vec2 root = glm::vec2(scene.Drawer()->Root()->Position());
        Down(9, root + glm::vec2(-0.4f, 5.12f));
        Up(9, root + glm::vec2(-0.4f, 5.12f));
        Frames(40);  // the slide takes 0.5 s
    }

    Scene& scene = Scene::Get();
    BaseItem* cup = nullptr;
};

TEST_F(PlayTouch, ElevenFingersAreDispatchedAndATwelfthNeverReachesTheScene) {
    // The fingers land at a height of 8, far above the cup, so none of them picks an item and the
    // first one is free to take the camera.
    for (long long finger = 0; finger < 12; ++finger) Down(100 + finger, {12.0f + finger, 8.0f});
    // Slots are filled in order of arrival, whatever the finger's id: finger 100 gets slot 0 and
    // finger 110 slot 10.
    for (int slot = 0; slot < 11; ++slot) EXPECT_TRUE(scene.Slot(slot).down) << slot;
    EXPECT_FALSE(scene.Slot(11).down) << "the engine reports at most eleven fingers";
    EXPECT_EQ(scene.CameraOwner(), 0) << "only the first finger owns the camera";
    for (long long finger = 0; finger < 12; ++finger) Up(100 + finger, {12.0f + finger, 8.0f});
    for (int slot = 0; slot < 12; ++slot) EXPECT_FALSE(scene.Slot(slot).down) << slot;
}

TEST_F(PlayTouch, BlockingTouchesLetsGoOfEveryFingerAndNoOwnerIsLeftBehind) {
    Down(1, Where(cup) + glm::vec2(0, 0.4f));
    Down(2, {14.0f, 8.0f});
    ASSERT_TRUE(cup->IsDrag());
    // The first finger holds the cup and so leaves the camera alone. The second, on empty ground,
    // takes it from slot 1.
    ASSERT_EQ(scene.CameraOwner(), 1);
    scene.canTouch = false;  // as a vehicle leaving does
    // The fingers are let go during a frame and not at the moment the flag changes.
    Frames(1);
    EXPECT_FALSE(cup->IsDrag()) << "the cup is let go, not left hanging";
    EXPECT_FALSE(scene.Slot(0).down);
    EXPECT_EQ(scene.CameraOwner(), -1);
    // The real fingers lift later, while touches are still blocked. These events must not disturb
    // the slots that were already cleared.
    Up(1, {0, 0});
    Up(2, {0, 0});
    scene.canTouch = true;
    Down(3, {14.0f, 8.0f});
    // The new finger gets slot 0 again, which shows that both slots were freed.
    EXPECT_EQ(scene.CameraOwner(), 0) << "the next finger takes the camera";
    Up(3, {14.0f, 8.0f});
}

TEST_F(PlayTouch, DraggingIntoTheLeftEdgeScrollsOnAndTheRightEdgeOnlyWhileTheDrawerIsClosed) {
    Down(1, Where(cup) + glm::vec2(0, 0.4f));
    Move(1, AtScreenX(100.0f));
    float start = CameraX();
    Frames(60);  // the finger stays where it is
    // The speed grows with the depth into the edge zone, a fifth of the screen. On a screen 1280
    // wide the zone ends at 256, so a finger at 100 gives -156 divided by the constant, and the
    // minus sign means left. Sixty frames are one second, so the distance equals the speed.
    float perSecond = (100.0f - 0.2f * ScreenWidth()) / CameraMotion::EDGE_SPEED_PIXELS;
    EXPECT_NEAR(CameraX() - start, perSecond, 0.2f) << "scrolling left at a steady speed";
    EXPECT_EQ(scene.Camera().cameraMoveType, CameraMotion::CameraMoveType::Uniform);
    // The world point is worked out from the camera as it stands now, so the finger reaches the
    // middle of the screen however far the scene has scrolled.
    Move(1, AtScreenX(ScreenWidth() / 2));
    EXPECT_EQ(scene.Camera().cameraMoveType, CameraMotion::CameraMoveType::Static)
        << "out of the edge zone the scroll stops";
    Up(1, AtScreenX(ScreenWidth() / 2));
    // Gives the dropped cup time to come to rest before it is picked up again.
    Frames(60);

    TapDrawerButton();
    ASSERT_TRUE(scene.isSBOpen);
    Down(1, Where(cup) + glm::vec2(0, 0.4f));
    Move(1, AtScreenX(ScreenWidth() - 300.0f));
    // Read after the move, so that only the scrolling during the next frames is measured.
    start = CameraX();
    Frames(30);
    EXPECT_FLOAT_EQ(CameraX(), start) << "an open drawer stops the right edge from scrolling";
    Up(1, AtScreenX(ScreenWidth() - 300.0f));
    Frames(60);

    TapDrawerButton();
    ASSERT_FALSE(scene.isSBOpen);
    Down(1, Where(cup) + glm::vec2(0, 0.4f));
    Move(1, AtScreenX(ScreenWidth() - 50.0f));
    start = CameraX();
    Frames(30);
    EXPECT_GT(CameraX(), start + 1.0f);
    Up(1, AtScreenX(ScreenWidth() - 50.0f));
}

TEST_F(PlayTouch, AFlickGlidesOnAfterTheFingerIsGoneAndASlowPushEases) {
    // Works in screen pixels because the scene scrolls under the finger, and a fixed world point
    // would turn into a different pixel each frame. One event per frame makes the step the speed:
    // 60 pixels a frame is 3600 a second, 4 is 240.
    auto push = [&](float stepPixels) {
        glm::vec2 screen{300.0f, 600.0f};
        engine->PushInput({engine::InputEvent::Type::Down, 1, screen});
        Frames(1);
        for (int i = 0; i < 5; ++i) {
            screen.x += stepPixels;
            engine->PushInput({engine::InputEvent::Type::Move, 1, screen});
            Frames(1);
        }
        engine->PushInput({engine::InputEvent::Type::Up, 1, screen});
        Frames(1);
    };
    push(60.0f);
    ASSERT_EQ(scene.Camera().cameraMoveType, CameraMotion::CameraMoveType::Interia);
    float released = CameraX();
    Frames(20);
    // The finger went right, so the camera moves left and its x falls.
    EXPECT_LT(CameraX(), released - 0.5f) << "the scene glides on the way the finger threw it";
    // The second push has to start from rest, or the leftover glide would be taken for its own.
    RunUntil([&] { return scene.Camera().cameraMoveType == CameraMotion::CameraMoveType::Static; });

    push(4.0f);
    EXPECT_NE(scene.Camera().cameraMoveType, CameraMotion::CameraMoveType::Interia);
    Frames(5);
    EXPECT_EQ(scene.Camera().cameraMoveType, CameraMotion::CameraMoveType::Static)
        << "a slow push eases to the finger and stops";
}

TEST_F(PlayTouch, ACancelledTouchDropsTheCupAsAReleaseWouldWithoutATap) {
    glm::vec2 before = Where(cup);
    Down(1, before + glm::vec2(0, 0.4f));
    Move(1, before + glm::vec2(-2.0f, 2.0f));
    // The cup trails the finger, so it gets some frames to reach the new place before the touch is
    // cancelled.
    Frames(20);
    ASSERT_TRUE(cup->IsDrag());
    Finger(engine::InputEvent::Type::Cancel, 1, before + glm::vec2(-2.0f, 2.0f));
    Frames(1);
    EXPECT_FALSE(cup->IsDrag());
    EXPECT_EQ(scene.Slot(0).selectItem.Get(), nullptr);
    Frames(120);
    EXPECT_NEAR(Where(cup).y, before.y, 0.05f) << "it lands on the floor";
    // The cup falls where it was let go, about two units to the left, and does not return to where
    // it was picked up.
    EXPECT_LT(Where(cup).x, before.x - 1.0f);
}

TEST_F(PlayTouch, AFingerCarriesACharacterOutOfTheDrawerIntoTheMap) {
    BaseItem* character = scene.GetItem(3);
    ASSERT_TRUE(character);
    ASSERT_EQ(scene.Drawer()->Items(), std::vector<BaseItem*>{character});
    TapDrawerButton();
    // Measured after the drawer has slid open, because the character moves with it. 1.5 is half
    // the height of the person's touch box.
    glm::vec2 inDrawer = Where(character) + glm::vec2(0.0f, 1.5f);
    Down(1, inDrawer);
    EXPECT_EQ(scene.Slot(0).selectItem.Get(), character);
    EXPECT_TRUE(scene.Slot(0).data.inSBArea);
    // A single move out of the drawer's area changes everything together: the record's layer, its
    // map from 0 to MAP_ID, and the drawer's list.
    Move(1, inDrawer + glm::vec2(-4.0f, 0.0f));
    EXPECT_FALSE(scene.Slot(0).data.inSBArea);
    EXPECT_EQ(character->Archive().layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(character->Archive().mapId, MAP_ID);
    EXPECT_TRUE(scene.Drawer()->Items().empty());
    // The crossing move only hands the character over, so a second one is needed before its
    // position can be checked.
    Move(1, inDrawer + glm::vec2(-6.0f, 0.0f));
    Frames(30);
    EXPECT_NEAR(Where(character).x, inDrawer.x - 6.0f, 1.0f) << "it follows the finger from the next move on";
    Up(1, inDrawer + glm::vec2(-6.0f, 0.0f));
}

}  // namespace
