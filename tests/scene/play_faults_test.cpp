// What the play scene keeps right where the plain rules would lose or corrupt something: saves on a loss of focus,
// first-visit placement, changes that fail, loads that fail, and items found outside the map.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/item_archive_data.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "items/base_item.h"
#include "play_fixture.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"

namespace {

namespace Script = ItemScriptTypeConst;

// Gives the first record whose configuration has this id, or null when there is none. The tests
// use the null both to guard a lookup and to prove that a record is absent.
std::shared_ptr<ItemArchiveData> Stored(const ArchiveList& list, const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->itemData->id == id; });
    return it == list.end() ? nullptr : *it;
}

bool Mentions(const std::vector<engine::LogRecord>& problems, const std::string& text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const engine::LogRecord& r) { return r.message.find(text) != std::string::npos; });
}

class PlayFaults : public PlayFixture {
protected:
    // Sets up the items these tests share. It has to run before StartGame, which takes in the
    // resources, and each test adds its own items and templates after it.
    void SetUp() override {
        Config("cup", [](ItemData& c) { c.placeType = 1; });
        Config("cup2");                                            // another look on the cup's model
        Config("jug", [](ItemData& c) { c.model = "jugmodel"; });  // never queued by these maps
        Config("wig", [](ItemData& c) { c.dontPutOtherScene = true; });
        // Both characters use one model, 1 wide and 3 high. The number in the id is also the index
        // under which the tests fetch them: GetItem(3) and GetItem(7).
        for (const char* id : {"character3", "character7"})
            Config(id, [](ItemData& c) {
                c.scriptType = Script::CHARACTER;
                c.model = "person";
                c.placeType = 1;
            });
        Resource("prefabs/model/cup2", [](engine::Node&) {});
        for (const char* name : {"cup", "wig"}) ItemModel(name, {0.8f, 0.8f});
        ItemModel("person", {1.0f, 3.0f});
        // Config named the model after the id; from here cup2 uses the cup's. A map that holds a
        // cup has therefore loaded all that a change to cup2 needs.
        model.GetItemData("cup2")->model = "cup";
    }
    // Initialised once the base fixture's constructor has finished, so the engine and the reset
    // town are in place; `model` is just another name for the fixture's town.
    Scene& scene = Scene::Get();
    SceneModel& model = town;
};

TEST_F(PlayFaults, ASaveOnALossOfFocusStoresTheWigApartButLeavesItOnItsCharacter) {
    MapTemplate([](engine::Node& items) { engine::Node::Create("cup", &items)->SetLocalPosition(glm::vec2(30, 0)); });
    DrawerTemplate([](engine::Node& items) {
        // In these drawer templates the character with 3 in its second field is taken into the map
        // on entry, while character7, with 0 there, stays waiting in the drawer. The wig is a
        // child node, so it starts out worn.
        engine::Node* character = engine::Node::Create("character3,3,20,0", &items);
        engine::Node::Create("wig,front,8", character);
    });
    StartGame();
    ASSERT_TRUE(Enter());
    BaseItem* character = scene.GetItem(3);
    BaseItem* wig = Item("wig");
    ASSERT_TRUE(character && wig) << "drawer records: " << town.storageboxData.size()
                                  << ", items: " << scene.Items().size();
    ASSERT_EQ(wig->ParentItem(), character);

    // Losing focus triggers the save. Focus returns before any frame is run, so what follows
    // compares the records with a scene that should not have noticed.
    engine->SetFocus(false);
    engine->SetFocus(true);
    Frames(1);
    EXPECT_EQ(wig->ParentItem(), character) << "play goes on as if nothing was saved";
    ASSERT_TRUE(model.mapsData.contains(MAP_ID));
    auto storedWig = Stored(*model.mapsData.at(MAP_ID), "wig");
    ASSERT_TRUE(storedWig) << "the wig stays with the map";
    // The wig may not leave its place, so it is stored in the map's list and not inside the
    // character's record. The character's index and the attach type are kept with it, so that it
    // can be put back on the same head.
    EXPECT_EQ(storedWig->putParentItemIndex, 3u);
    EXPECT_EQ(storedWig->putParentItemAttachType, static_cast<int>(wig->GetAttachType()));
    auto storedCharacter = Stored(model.storageboxData, "character3");
    ASSERT_TRUE(storedCharacter) << "the character travels in the drawer";
    // Were the wig also listed under the character, the next load would make it twice.
    EXPECT_FALSE(storedCharacter->frontNodes && !storedCharacter->frontNodes->empty()) << "without the wig";

    character->ReleaseAttachItem(wig);
    Frames(5);
    engine->SetFocus(false);
    engine->SetFocus(true);
    storedWig = Stored(*model.mapsData.at(MAP_ID), "wig");
    ASSERT_TRUE(storedWig);
    // Index 0 stands for no parent. A leftover 3 would put the wig back on a character it had
    // already left.
    EXPECT_EQ(storedWig->putParentItemIndex, 0u) << "a wig that left its character is not put back on it";
}

TEST_F(PlayFaults, AWigThatMustStayInItsPlaceIsStoredThereWhenItsCharacterRidesOffInTheLift) {
    Config("lift", [](ItemData& c) {
        c.scriptType = Script::ELEVATOR;
        c.canDrag = false;
    });
    ItemModel("lift", {3.0f, 4.0f});
    MapTemplate([](engine::Node& items) {
        engine::Node::Create("cup", &items)->SetLocalPosition(glm::vec2(30, 0));
        engine::Node::Create("lift", &items)->SetLocalPosition(glm::vec2(20, 0));
    });
    DrawerTemplate([](engine::Node& items) {
        engine::Node* character = engine::Node::Create("character3,3,20,0", &items);
        engine::Node::Create("wig,front,8", character);
    });
    StartGame();
    ASSERT_TRUE(Enter());
    BaseItem* lift = Item("lift");
    BaseItem* character = scene.GetItem(3);
    BaseItem* wig = Item("wig");
    ASSERT_TRUE(lift && character && wig);
    // Attaching a character to the lift moves it to the elevator's map id, and what it wears
    // follows, as the next assertion shows. The save therefore starts from a wig whose live record
    // names the wrong place.
    ASSERT_TRUE(lift->AttachItem(character, DepthType::Behind, BaseItem::AttachType::Place, false));
    ASSERT_EQ(wig->Archive().mapId, GameConst::MAP_ELEVATOR) << "the rider's wig rides along while worn";

    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ(Stored(model.elevatorData, "wig"), nullptr) << "it does not ride to another place";
    ASSERT_TRUE(model.mapsData.contains(MAP_ID));
    auto storedWig = Stored(*model.mapsData.at(MAP_ID), "wig");
    ASSERT_TRUE(storedWig) << "the wig stays with the map";
    // Map id and layer have to be turned back to the map's own in the stored record, since the
    // live one says elevator at this moment.
    EXPECT_EQ(storedWig->mapId, MAP_ID);
    EXPECT_EQ(storedWig->layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(storedWig->putParentItemIndex, 3u);
    // The rider's record is found in the drawer's data and not in elevatorData; its map id is what
    // marks it as riding.
    auto storedCharacter = Stored(model.storageboxData, "character3");
    ASSERT_TRUE(storedCharacter);
    EXPECT_EQ(storedCharacter->mapId, GameConst::MAP_ELEVATOR) << "the character travels";
}

TEST_F(PlayFaults, AFirstVisitPlacesOnlyItsOwnItemsAndACharacterWaitingInTheDrawerStaysThere) {
    Config("shelf", [](ItemData& c) {
        c.canDrag = false;
        c.canPlaceTypes = std::vector<int32_t>{0};
        c.placeSortType = static_cast<int>(DepthType::Ahead);
    });
    Resource("prefabs/model/shelf", [](engine::Node& root) {
        // The solid body is 0.5 high and runs from the shelf's root upwards, so with the root at y
        // -0.5 its top lies at y 0.
        engine::Node* body = engine::Node::Create("Model", &root);
        body->SetLayer(LayerConst::ITEM);
        body->AddComponent<engine::Collider>(glm::vec2(0.0f, 0.25f), glm::vec2(4.0f, 0.5f));
        engine::Node* area = engine::Node::Create("Platform", body);
        area->SetLayer(LayerConst::PLATFORM_CHECK_AREA);
        area->SetLocalPosition(glm::vec2(0.0f, 0.5f));
        area->AddComponent<engine::Collider>(glm::vec2(0.0f, 0.75f), glm::vec2(4.0f, 1.5f));
        engine::Node* surface = engine::Node::Create("Surface", area);
        // The surface is 0.1 thick with its centre at -0.05, so its top is level with the area's
        // origin: -0.5 for the shelf plus 0.5 for the area gives y 0. The area above it reaches
        // from 0 to 1.5 and, like the surface, from x 28 to 32.
        surface->SetLayer(LayerConst::PLATFORM);
        surface->AddComponent<engine::Collider>(glm::vec2(0.0f, -0.05f), glm::vec2(4.0f, 0.1f));
    });
    // The shelf's surface is at y 0 around x 30, where the cup and the waiting character's drawer place both are.
    MapTemplate([](engine::Node& items) {
        engine::Node::Create("shelf", &items)->SetLocalPosition(glm::vec2(30, -0.5f));
        engine::Node::Create("cup", &items)->SetLocalPosition(glm::vec2(30, 0));
    });
    DrawerTemplate([](engine::Node& items) { engine::Node::Create("character7,0,30,0", &items); });
    StartGame();
    ASSERT_TRUE(Enter());
    EXPECT_EQ(Item("cup")->ParentItem(), Item("shelf")) << "the map's own cup is put back on its shelf";
    BaseItem* waiting = scene.GetItem(7);
    ASSERT_TRUE(waiting);
    // Cup and character share one spot, so a placement that looked at position alone would put
    // both on the shelf. Layer, parent node, drawer list and parent item are each checked, as a
    // half-made move could leave them disagreeing.
    EXPECT_EQ(waiting->Archive().layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_EQ(waiting->GetNode()->Parent(), scene.Drawer()->ItemRoot());
    EXPECT_EQ(scene.Drawer()->Items(), std::vector<BaseItem*>{waiting});
    EXPECT_EQ(waiting->ParentItem(), nullptr);
}

TEST_F(PlayFaults, ChangesKeepTheLivePlaceAFailedOneLeavesTheItemAsItWasAndMadeItemsBelongToTheMap) {
    MapTemplate([](engine::Node& items) { engine::Node::Create("cup", &items)->SetLocalPosition(glm::vec2(20, 0)); });
    DrawerTemplate([](engine::Node& items) { engine::Node::Create("character7,0,0,0", &items); });
    StartGame();
    ASSERT_TRUE(Enter());
    BaseItem* cup = Item("cup");
    uint32_t index = cup->Index();

    // Building the map loads the models of its own items, and no jug is among them, so the change
    // has to refuse before it touches the cup.
    EXPECT_EQ(scene.ChangeItem(cup, "jug"), nullptr) << "its model was not loaded with the map";
    EXPECT_EQ(cup->Id(), "cup");
    EXPECT_EQ(cup->Archive().itemData->id, "cup") << "the record keeps its own configuration";

    // The record still says x 20 here. The new item must take the live 24, or a change would throw
    // the item back to its last recorded place.
    cup->SetPosition(24.0f, 1.0f);  // where a child left it, the record not yet told
    BaseItem* changed = scene.ChangeItem(cup, "cup2");
    ASSERT_TRUE(changed);
    // The index stays the same, so records that refer to an item by index still find it after the
    // change. The old pointer is not used from here on.
    EXPECT_EQ(changed->Index(), index);
    EXPECT_EQ(changed->Id(), "cup2");
    EXPECT_NEAR(Where(changed).x, 24.0f, 1e-4f);
    EXPECT_EQ(scene.GetItemById("cup"), nullptr);

    // A made item comes from no template or archive, so the map id has to be given to it on
    // creation for it to be saved with this map.
    BaseItem* made = scene.CreateItem("cup", {18.0f, 0.0f}, GameConst::LAYER_SCENE);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Archive().mapId, MAP_ID);
    EXPECT_EQ(scene.CreateItem("jug", {18.0f, 0.0f}, GameConst::LAYER_SCENE), nullptr);

    BaseItem* waiting = scene.GetItem(7);
    ASSERT_TRUE(scene.Drawer()->Contains(waiting));
    scene.AttachItemToLayer(waiting, GameConst::LAYER_SCENE);
    EXPECT_FALSE(scene.Drawer()->Contains(waiting)) << "moved out of the drawer, it leaves the drawer's list";
    EXPECT_EQ(waiting->Archive().mapId, MAP_ID);
}

TEST_F(PlayFaults, AModelThatCannotLoadEndsTheBuildAndGivesTheDrawerBackItsRecords) {
    // No resource is registered under this model's path, so the load fails in the middle of the
    // build, after the drawer's character has already been taken into the map.
    Config("ghost", [](ItemData& c) { c.model = "nowhere"; });
    MapTemplate([](engine::Node& items) { engine::Node::Create("ghost", &items); });
    DrawerTemplate([](engine::Node& items) { engine::Node::Create("character3,3,20,0", &items); });
    StartGame();
    // Calls InitMap directly because Enter counts a map that never gets ready as a failure, and
    // here that is the expected result.
    Scene::Get().InitMap(model.mapConfig[MAP_ID - 1]);
    Frames(30);
    EXPECT_FALSE(scene.isGameStart);
    EXPECT_TRUE(Mentions(engine::Log::TakeProblems(), "prefabs/model/nowhere"));
    auto character = Stored(model.storageboxData, "character3");
    ASSERT_TRUE(character) << "the record taken into the map is back in the drawer";
    EXPECT_EQ(character->layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_EQ(character->mapId, MAP_ID);
    // The record must be in one list only; left in both, the character would exist twice after the
    // next save and load.
    EXPECT_EQ(Stored(*model.itemArchiveData, "character3"), nullptr);
}

TEST_F(PlayFaults, ABuildWithNothingToLoadStillEnds) {
    // With no items the map asks for no item model, so the end of the build cannot depend on one
    // arriving.
    MapTemplate(nullptr);
    StartGame();
    ASSERT_TRUE(Enter());
    EXPECT_TRUE(scene.Items().empty());
}

TEST_F(PlayFaults, ADraggableItemStoredOutsideTheMapIsBroughtBackOntoItsFloor) {
    MapTemplate(nullptr);
    auto stored = std::make_shared<ArchiveList>();
    // One position is below the floor and the other is left of the map's edge at x 0 and high
    // above the ground, so both the sideways and the vertical correction are needed.
    for (glm::vec2 at : {glm::vec2(80.0f, -3.0f), glm::vec2(-5.0f, 20.0f)}) {
        auto record = ItemArchiveData::CreateBasicData(model.GetItemData("cup"), GameConst::LAYER_SCENE, at.x, at.y);
        record->index = model.GenerateItemIndex();
        record->mapId = MAP_ID;
        stored->push_back(record);
    }
    // A stored list for this map makes the entry restore these records; the template itself holds
    // no items, so exactly two cups must appear.
    model.mapsData[MAP_ID] = stored;
    StartGame();
    ASSERT_TRUE(Enter());
    // Gives the cup that starts in the air time to fall. The floor's top is at y 0, which is what
    // the height check below rests on.
    Frames(120);
    auto cups = scene.Items();
    ASSERT_EQ(cups.size(), 2u);
    for (BaseItem* cup : cups) {
        glm::vec2 at = Where(cup);
        EXPECT_GE(at.x, 0.0f);
        EXPECT_LE(at.x, MAP_WIDTH);
        EXPECT_NEAR(at.y, 0.0f, 0.05f) << "on the floor";
    }
}

TEST_F(PlayFaults, LampsAddTheirLightOnceAndTakeOnlyWhatTheyGave) {
    MapTemplate(nullptr);
    StartGame();
    ASSERT_TRUE(Enter());
    // Light is counted per lamp number: 0.3 and 0.5 make 0.8. Opening lamp 1 again adds nothing,
    // closing it takes off its 0.3 and leaves 0.5, and closing lamp 9, which was never opened,
    // changes nothing.
    scene.OpenLamp(1, 0.3f);
    scene.OpenLamp(2, 0.5f);
    EXPECT_FLOAT_EQ(scene.LampLight(), 0.8f);
    scene.OpenLamp(1, 0.3f);
    EXPECT_FLOAT_EQ(scene.LampLight(), 0.8f);
    scene.CloseLamp(1);
    EXPECT_FLOAT_EQ(scene.LampLight(), 0.5f);
    scene.CloseLamp(9);
    EXPECT_FLOAT_EQ(scene.LampLight(), 0.5f);
}

}  // namespace

namespace {

TEST_F(PlayFaults, TheAmbulanceIsStockedOnceEvenWhenItsRidersHaveLeftIt) {
    Config("van", [](ItemData& c) {
        c.scriptType = Script::AMBULANCE;
        c.canDrag = false;
    });
    Config("stretcher");
    ItemModel("van", {4.0f, 2.0f});
    ItemModel("stretcher", {2.0f, 0.6f});
    // The ambulance's stock comes from a template of its own and not from the map, so the build
    // has to know whether it was already handed out.
    Resource("prefabs/map/ambulance", [](engine::Node& root) {
        engine::Node::Create("stretcher", &root)->SetLocalPosition(glm::vec2(1, 0.5f));
    });
    MapTemplate([](engine::Node& items) { engine::Node::Create("van", &items)->SetLocalPosition(glm::vec2(40, 0)); });
    StartGame();
    ASSERT_TRUE(Enter());
    BaseItem* stretcher = Item("stretcher");
    ASSERT_TRUE(stretcher);
    EXPECT_EQ(stretcher->ParentItem(), Item("van")) << "it rides in the ambulance";

    for (int visit = 0; visit < 2; ++visit) {
        scene.SaveMapArchive();
        // Has to be cleared by hand: Enter returns as soon as it sees this flag set, so a value
        // left from the last visit would let it pass before the new map is built.
        scene.isGameStart = false;
        scene.ClearScene();
        Frames(1);
        ASSERT_TRUE(Enter());
        // The van has a script type of its own and is not counted, so the stretcher is the single
        // default item. Stocking again on each visit would give 2 and then 3.
        EXPECT_EQ(scene.GetItemsByScriptType(Script::DEAULT).size(), 1u) << "one stretcher, not one more a visit";
    }
}

}  // namespace
