// A map built from its template, and the fingers that reach its items.
#include <gtest/gtest.h>

#include "data/item_archive_data.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/game_scene.h"
#include "items/base_item.h"
#include "play_fixture.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"

namespace {

namespace Script = ItemScriptTypeConst;

/// A placeholder at a world position under a template root.
void Place(engine::Node& root, const std::string& name, glm::vec2 at) {
    engine::Node::Create(name, &root)->SetLocalPosition(at);
}

// Builds whole maps through the real bootstrap and checks what the scene made of them and which
// item a finger gets. SetUp only describes items and models; each test then describes its map,
// starts the game and enters, in that order, because the build reads what was described before it.
// Events go in as world positions, and the tests read the result from the scene's finger slots,
// its camera owner and the items' records.
class PlayScene : public PlayFixture {
protected:
    void SetUp() override {
        Config("cup", [](ItemData& c) { c.placeType = 1; });
        Config("picture", [](ItemData& c) { c.canDrag = false; });
        // Both characters share one model, so two ids are built from a single resource.
        for (const char* id : {"character3", "character7"})
            Config(id, [](ItemData& c) {
                c.scriptType = Script::CHARACTER;
                c.model = "person";
            });
        ItemModel("cup", {0.8f, 0.8f});
        ItemModel("picture", {2.0f, 2.0f});
        ItemModel("person", {1.0f, 3.0f});
    }
    Scene& scene = Scene::Get();
};

TEST_F(PlayScene, AFirstVisitBuildsTheTemplateAndTakesInTheDrawersCharactersOfThisMap) {
    MapTemplate([](engine::Node& items) {
        Place(items, "picture", {20.0f, 3.0f});
        Place(items, "cup", {20.5f, 3.2f});
        Place(items, "nothing", {10.0f, 0.0f});
    });
    DrawerTemplate([](engine::Node& items) {
        // The second part of the name is the home map: 3 is MAP_ID, so this one moves into the map
        // as it is built.
        Place(items, "character3,3,12,0", {0, 0});
        Place(items, "character7,0,1,1", {0, 0});  // waits in the drawer
    });
    StartGame();
    ASSERT_TRUE(Enter());

    BaseItem* cup = Item("cup");
    BaseItem* picture = Item("picture");
    ASSERT_TRUE(cup && picture);
    // The placeholder "nothing" comes last and is read first, but with no config it is skipped and
    // uses up no number.
    EXPECT_EQ(cup->Index(), 1001u) << "the last placeholder is read first; after a wipe the first new item is 1001";
    EXPECT_EQ(picture->Index(), 1002u);
    EXPECT_EQ(cup->GetNode()->Name(), "1001.cup.cup");
    EXPECT_EQ(cup->Archive().mapId, MAP_ID);
    EXPECT_NE(cup->GetNode()->GetComponent<engine::Body>(), nullptr) << "a draggable item gets a body";
    // An item with no script type of its own is a plain BaseItem and not one of its subclasses.
    EXPECT_EQ(typeid(*cup), typeid(BaseItem));
    EXPECT_FLOAT_EQ(CameraX(), FIRST_CAMERA_X);
    EXPECT_EQ(scene.GetMapId(), MAP_ID);
    EXPECT_EQ(ItemRegistry::Current(), &scene);

    // Characters are looked up by the number in their id, not by a number from the counter.
    BaseItem* home = scene.GetItem(3);
    BaseItem* waiting = scene.GetItem(7);
    ASSERT_TRUE(home && waiting);
    EXPECT_EQ(home->Archive().layer, GameConst::LAYER_SCENE) << "map 3's drawer character joins map 3";
    EXPECT_EQ(waiting->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_EQ(scene.Drawer()->Items(), std::vector<BaseItem*>{waiting});
}

TEST_F(PlayScene, AFingerPicksTheDraggableCupBeforeTheWallPicture) {
    MapTemplate([](engine::Node& items) {
        Place(items, "picture", {20.0f, 3.0f});
        Place(items, "cup", {20.0f, 3.5f});
    });
    StartGame();
    ASSERT_TRUE(Enter());
    BaseItem* cup = Item("cup");
    BaseItem* picture = Item("picture");
    cup->GetNode()->SetWorldZ(picture->GetNode()->WorldZ() - 0.01);  // hanging in front of it

    // This point lies in both touch boxes: the cup's reaches from 3.5 to 4.3 in height and the
    // picture's from 3 to 5.
    Down(1, {20.0f, 3.9f});
    EXPECT_EQ(scene.Slot(0).selectItem.Get(), cup);
    EXPECT_EQ(scene.CameraOwner(), -1) << "a dragged cup does not take the camera";
    Up(1, {20.0f, 3.9f});
    EXPECT_EQ(scene.Slot(0).selectItem.Get(), nullptr);

    // The picture reaches left to 19, the cup only to 19.6, so 19.2 misses the cup.
    Down(1, {19.2f, 3.2f});  // only the picture: it hears the touch, and the camera follows the finger
    EXPECT_EQ(scene.Slot(0).selectItem.Get(), picture);
    // The owner is a slot number, not a finger id: finger 1 sits in slot 0, and -1 means nobody.
    EXPECT_EQ(scene.CameraOwner(), 0);
    Down(2, {18.0f, 1.0f});
    EXPECT_TRUE(scene.Slot(1).down);
    EXPECT_FALSE(scene.Slot(1).canClrCameraMove) << "a second finger cannot take the camera";
    Up(2, {18.0f, 1.0f});
    Up(1, {19.2f, 3.2f});
}

TEST_F(PlayScene, AFingerThatLandsOnTheCanvasIsIgnoredForItsWholeLife) {
    MapTemplate([](engine::Node& items) { Place(items, "cup", {20.0f, 3.0f}); });
    StartGame();
    ASSERT_TRUE(Enter());
    BaseItem* cup = Item("cup");
    // Taken before the camera can move, so that the button lands exactly over the cup.
    glm::vec2 cupOnScreen = ToScreen({20.0f, 3.4f});
    engine::Node* button = engine::Node::Create("Button", engine::Node::FindInScene(GameScene::CANVAS));
    auto* rect = button->AddComponent<engine::UIRect>();
    rect->Pin({0.0f, 0.0f});
    rect->size = {100.0f, 100.0f};
    button->SetLocalPosition(cupOnScreen);
    button->AddComponent<engine::UIImage>();
    // One frame lets the canvas take in the new button before a finger lands on it.
    Frames(1);

    Down(1, {20.0f, 3.4f});
    EXPECT_TRUE(scene.Slot(0).isClickUI);
    EXPECT_EQ(scene.Slot(0).selectItem.Get(), nullptr);
    // With the button gone nothing covers the cup any more, so only what the slot remembers from
    // the first touch can keep the later moves from the scene.
    button->SetActive(false);
    glm::vec2 before = Where(cup);
    float camera = CameraX();
    Move(1, {16.0f, 3.4f});
    Move(1, {12.0f, 3.4f});
    Up(1, {12.0f, 3.4f});
    // Extra frames, so that a scroll or glide that starts late would show as well.
    Frames(10);
    EXPECT_EQ(Where(cup), before);
    EXPECT_FLOAT_EQ(CameraX(), camera) << "nor does it scroll the scene";
}

TEST_F(PlayScene, AMapWithEitherVehicleTakesUpBothRideFlags) {
    Config("lift", [](ItemData& c) {
        c.scriptType = Script::ELEVATOR;
        c.canDrag = false;
    });
    ItemModel("lift", {3.0f, 4.0f});
    MapTemplate([](engine::Node& items) { Place(items, "lift", {40.0f, 0.0f}); });
    // Both flags are set before the map is built, since it is the build that uses them up.
    town.isElevatorTransfer = true;
    town.isAmbulanceTransfer = true;  // left by a ride into a map without an ambulance
    StartGame();
    ASSERT_TRUE(Enter());

    // Without a ride the camera would open at FIRST_CAMERA_X, which is 20.
    EXPECT_FLOAT_EQ(CameraX(), 40.0f) << "the map opens on the lift that brought the riders";
    EXPECT_FALSE(town.isElevatorTransfer);
    EXPECT_FALSE(town.isAmbulanceTransfer) << "else a later visit by the town map would see an ambulance drive in";
}

}  // namespace

namespace {

TEST_F(PlayScene, APlaceOfOneHundredAndTwentyItemsIsReadyWithinHalfASecond) {
    constexpr int MODELS = 60, ITEMS = 120;
    for (int i = 0; i < MODELS; ++i) {
        std::string name = "thing" + std::to_string(i);
        Config(name);
        ItemModel(name, {0.8f, 0.8f});
    }
    MapTemplate([](engine::Node& items) {
        // Each model serves two items, thing0 for items 0 and 60. The last item stands at 1 + 0.4
        // * 119 = 48.6, still within the map's width of 52.
        for (int i = 0; i < ITEMS; ++i)
            Place(items, "thing" + std::to_string(i % MODELS), {1.0f + 0.4f * static_cast<float>(i), 0.0f});
    });
    StartGame();
    // InitMap is called directly instead of Enter, so that the frames of the build can be counted.
    // Map ids start at 1 and the table at 0, hence the minus one.
    scene.InitMap(town.mapConfig[MAP_ID - 1]);
    int frames = RunUntil([&] { return scene.isGameStart; });
    // A negative count means the scene never started. Without this check such a run would pass the
    // upper limit below.
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 30) << "at 60 frames a second";
    // Guards the timing: a build that dropped items would be quick too.
    EXPECT_EQ(scene.Items().size(), static_cast<size_t>(ITEMS));
}

}  // namespace
