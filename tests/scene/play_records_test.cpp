// Reading a template's placeholders into records, queuing the models a map needs, and the drawer records that join a
// map's build.
#include <gtest/gtest.h>

#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/storage/storage.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/loading/resource_loader.h"
#include "scene/play/map_records.h"
#include "scene/play/model_queue.h"
#include "scene/play/placeholder_reader.h"
#include "support/memory_file_system.h"

namespace {

namespace Script = ItemScriptTypeConst;

// Tests of the steps between a template and a built map, run on a bare SceneModel with no engine
// or scene. Each test hangs placeholder nodes under `root`, lets a PlaceholderReader turn them
// into records, and compares the model's map, drawer and ambulance lists. The last two tests skip
// the reader: one fills a ModelQueue, the other moves records between the drawer and the map. Bad
// placeholders are skipped and logged, so a test counts logged problems to prove that nothing else
// was dropped.
class PlayRecords : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Log::TakeProblems();
        // The reader looks ids up in this table, so a placeholder whose id is not configured here
        // counts as unknown.
        Config("bed", "bed", Script::DEAULT);
        Config("cup", "cup", Script::CUP);
        Config("mug", "cup", Script::CUP);  // another id on the same model
        Config("teddy", "teddy", Script::DEAULT);
        Config("character3", "charactermodel", Script::CHARACTER);
        Config("character7", "charactermodel", Script::CHARACTER);
        Config("lift", "lift", Script::ELEVATOR);
        Config("van", "van", Script::AMBULANCE);
    }
    void TearDown() override { engine::Log::TakeProblems(); }

    // The config is shared with the model, so a test can still edit it later through GetItemData
    // and the code under test sees the change.
    std::shared_ptr<ItemData> Config(const std::string& id, const std::string& modelName, int scriptType) {
        auto config = std::make_shared<ItemData>();
        config->id = id;
        config->model = modelName;
        config->scriptType = static_cast<uint8_t>(scriptType);
        model.itemConfig.push_back(config);
        return config;
    }

    /// A placeholder under `parent` at a local position.
    static engine::Node* Place(engine::Node* parent, const std::string& name, float x = 0, float y = 0) {
        engine::Node* node = engine::Node::Create(name, parent);
        node->SetLocalPosition(glm::vec2(x, y));
        return node;
    }

    // Each call makes a fresh reader over the same model, so lists and the index counter carry on
    // from one read to the next. The callback stands in for the model queue and only notes the
    // ids.
    PlaceholderReader Reader(int mapId) {
        return PlaceholderReader(model, mapId, [this](const auto&, const std::string& id) { queued.push_back(id); });
    }

    // The first match wins, so this suits lists that hold an id once. Null means that no record
    // was made.
    std::shared_ptr<ItemArchiveData> Record(const ArchiveList& list, const std::string& id) const {
        for (const auto& record : list)
            if (record->itemData->id == id) return record;
        return nullptr;
    }

    // Taking the problems also empties the log, so a second call counts only what was logged in
    // between.
    size_t ProblemCount() { return engine::Log::TakeProblems().size(); }

    // The order of these four matters: storage is built on files, saves on storage and the model
    // on saves, and they are destroyed in reverse.
    test_support::MemoryFileSystem files;
    engine::Storage storage{"/saves", files};
    SaveManager saves{storage};
    SceneModel model{saves};
    std::unique_ptr<engine::Node> root = engine::Node::CreateDetached("Item");
    std::vector<std::string> queued;
};

TEST_F(PlayRecords, MapPlaceholdersBecomeRecordsLastChildFirstAndCharactersKeepTheirNumber) {
    model.maxItemIndex = 0;  // a run that never set the counter
    Place(root.get(), "bed", 4, 0.5f);
    Place(root.get(), "character7", 9, 0);
    Place(root.get(), "cup", 12, 1);
    // The children are read from the last to the first: cup takes 1000, character7 takes the 7
    // from its own id and leaves the counter alone, and bed takes 1001.
    Reader(2).AddItemModelLoader(root.get(), GameConst::LAYER_SCENE);

    ArchiveList& list = *model.itemArchiveData;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->itemData->id, "cup");
    EXPECT_EQ(list[0]->index, 1000u);
    EXPECT_EQ(list[1]->index, 7u);
    EXPECT_EQ(list[2]->itemData->id, "bed");
    EXPECT_EQ(list[2]->index, 1001u);
    EXPECT_FLOAT_EQ(list[2]->x, 4);
    EXPECT_FLOAT_EQ(list[2]->y, 0.5f);
    for (const auto& record : list) EXPECT_EQ(record->mapId, 2);
    // Reading uses the placeholders up, which is why the same root can be filled again below.
    EXPECT_EQ(root->ChildCount(), 0u);

    // The two starting values differ on purpose: a counter of 0 gives 1000 first, while MIN_INDEX
    // gives the number after it.
    model.maxItemIndex = SceneModel::MIN_INDEX;  // after a wipe the first new item is 1001
    Place(root.get(), "teddy");
    Reader(2).AddItemModelLoader(root.get(), GameConst::LAYER_DIST);
    // The list still holds the three earlier records, so only the last one belongs to this read.
    EXPECT_EQ(list.back()->index, 1001u);
    EXPECT_EQ(list.back()->layer, GameConst::LAYER_DIST);
}

TEST_F(PlayRecords, LinksNameChildrenCharactersAndDepthLists) {
    engine::Node* bed = Place(root.get(), "bed", 4, 0);
    // A link's name has three parts: id, depth word and attach number. The leading C refers to a
    // character by number, so this becomes the pair {3, 6} in bed's behind list without a new
    // record.
    Place(bed, "Ccharacter3,behind,6");  // a character with its own record elsewhere
    engine::Node* cup = Place(bed, "cup,front,1", 1, 1);
    Place(cup, "teddy,ahead,12");                       // a link's own link
    Place(bed, "mug,sideways,1");                       // an unknown depth word: a record, but no link
    engine::Node* skipped = Place(bed, "teddy,front");  // two parts
    Place(skipped, "cup,front,1");                      // skipped with its parent
    Place(bed, "teddy,front,1,2");                      // four parts
    Place(bed, "nothing,front,1");                      // an unknown id
    Reader(2).AddItemModelLoader(root.get(), GameConst::LAYER_SCENE);

    ArchiveList& list = *model.itemArchiveData;
    auto bedRecord = Record(list, "bed");
    auto cupRecord = Record(list, "cup");
    ASSERT_TRUE(bedRecord && cupRecord);
    EXPECT_EQ(list.size(), 4u) << "bed, cup, its teddy and the mug; no record for the character link";
    EXPECT_FALSE(Record(list, "character3"));

    ASSERT_TRUE(bedRecord->behindNodes);
    // Each depth word fills its own list, and a list that got no link stays unset, as aheadNodes
    // does here.
    EXPECT_EQ(*bedRecord->behindNodes, (std::vector<ChildNodeData>{{3, 6}}));
    ASSERT_TRUE(bedRecord->frontNodes);
    EXPECT_EQ(*bedRecord->frontNodes, (std::vector<ChildNodeData>{{cupRecord->index, 1}}));
    EXPECT_FALSE(bedRecord->aheadNodes);
    ASSERT_TRUE(cupRecord->aheadNodes);
    EXPECT_EQ(cupRecord->aheadNodes->at(0).index, Record(list, "teddy")->index);
    EXPECT_EQ(cupRecord->aheadNodes->at(0).attachType, 12);
    // A linked item's record holds its place in the map, not its offset: bed's 4 plus the cup's
    // local 1.
    EXPECT_FLOAT_EQ(cupRecord->x, 5);
    // The cup under the two-part teddy adds no problem of its own, and neither does the unknown
    // depth word.
    EXPECT_EQ(ProblemCount(), 3u) << "two parts, four parts and an unknown id";
}

TEST_F(PlayRecords, DrawerPlaceholdersCarryTheirMapAndPlace) {
    // A drawer placeholder has four parts: id, map, x and y. The position comes from the name, not
    // from the node, and the map from the name wins over the reader's map 2.
    engine::Node* character = Place(root.get(), "character3,3,14.5,0.25");
    // Links keep their three-part form in the drawer too, so they have no map of their own to
    // give.
    Place(character, "cup,front,3");
    Place(root.get(), "character7,0,1,2");
    Place(root.get(), "character7,0,1");  // three parts
    Reader(2).AddItemModelLoader(root.get(), GameConst::LAYER_STORAGE_BOX);

    ArchiveList& drawer = model.storageboxData;
    // The two characters and the linked cup. The three-part placeholder makes no record.
    ASSERT_EQ(drawer.size(), 3u);
    auto three = Record(drawer, "character3");
    EXPECT_EQ(three->index, 3u);
    EXPECT_EQ(three->mapId, 3);
    EXPECT_EQ(three->layer, GameConst::LAYER_STORAGE_BOX);
    EXPECT_FLOAT_EQ(three->x, 14.5f);
    EXPECT_FLOAT_EQ(three->y, 0.25f);
    EXPECT_EQ(Record(drawer, "cup")->mapId, 3) << "a link takes its character's map";
    EXPECT_EQ(Record(drawer, "character7")->mapId, 0);
    EXPECT_EQ(ProblemCount(), 1u);
}

TEST_F(PlayRecords, AmbulancePlaceholdersRideWithTheirPlaceInside) {
    // The drawer has to be read first: the C link on the stretcher changes character3's existing
    // drawer record, so that record must be there by then.
    Reader(6).AddItemModelLoader(
        [&] {
            engine::Node* drawerRoot = Place(root.get(), "Drawer");
            engine::Node* waiting = Place(drawerRoot, "character3,0,1,1");
            Place(Place(waiting, "cup,front,3"), "mug,ahead,12");  // held, and what the cup carries
            return drawerRoot;
        }(),
        GameConst::LAYER_STORAGE_BOX);
    engine::Node* stretcher = Place(root.get(), "bed", 2, 1);
    Place(stretcher, "Ccharacter3,behind,7", 0.5f, 0.25f);  // waits in the drawer: rides along
    Place(stretcher, "teddy,front,1", 0.1f, 0.2f);
    Reader(6).AddItemModelLoader(root.get(), GameConst::LAYER_AMBULANCE);

    ArchiveList& riders = model.ambulanceData;
    // Only bed and teddy are listed as riders. The character and what it holds are marked for the
    // ambulance but stay in the drawer's list.
    ASSERT_EQ(riders.size(), 2u);
    auto bed = Record(riders, "bed");
    EXPECT_EQ(bed->mapId, GameConst::MAP_AMBULANCE);
    EXPECT_EQ(bed->layer, GameConst::LAYER_SCENE);
    EXPECT_FLOAT_EQ(bed->localX, 2);
    // Local places are relative to the parent and are not summed: teddy keeps 0.2, although bed
    // itself sits at 1.
    EXPECT_FLOAT_EQ(Record(riders, "teddy")->localY, 0.2f);
    auto character = Record(model.storageboxData, "character3");
    EXPECT_EQ(character->mapId, GameConst::MAP_AMBULANCE);
    EXPECT_EQ(character->layer, GameConst::LAYER_SCENE);
    EXPECT_FLOAT_EQ(character->localX, 0.5f);
    EXPECT_EQ(*bed->behindNodes, (std::vector<ChildNodeData>{{3, 7}}));
    // The mug hangs on the cup and not on the character, so the change has to follow links of
    // links.
    for (const char* held : {"cup", "mug"}) {
        auto record = Record(model.storageboxData, held);
        EXPECT_EQ(record->mapId, GameConst::MAP_AMBULANCE) << held << " rides along with its character";
        EXPECT_EQ(record->layer, GameConst::LAYER_SCENE) << held;
    }
}

TEST_F(PlayRecords, ModelsLoadOncePerNameWithEverythingAnIdCanBecome) {
    // These edits form a chain that starts at teddy: it creates cup, cup changes into mug, and mug
    // takes part in the compose row that ends in lift. Queuing teddy alone must reach them all.
    model.GetItemData("teddy")->createIds = std::vector<std::string>{"cup", "ghost"};
    model.GetItemData("teddy")->effect = "efc_blink_1";
    model.GetItemData("cup")->changeId = "mug";
    model.GetItemData("cup")->dragEfc = "efc_blink_1";
    model.composeConfig.push_back({"mug", "bed", "lift"});

    ModelQueue queue(model);
    queue.AddModelLoader(nullptr, "teddy");
    queue.AddModelLoader(nullptr, "teddy");
    queue.AddModelLoader(nullptr, "nothing");

    std::vector<std::string> names;
    for (const auto& [name, loader] : queue.Loaders()) names.push_back(name);
    // The row also names bed, yet its model is not queued, because nothing in the chain turns into
    // a bed.
    EXPECT_EQ(names, (std::vector<std::string>{"cup", "lift", "teddy"})) << "cup and mug share a model";
    EXPECT_EQ(queue.Loader("lift")->Path(), "prefabs/model/lift");
    EXPECT_EQ(queue.Loader("lift")->ResourceName(), "lift.prefab");
    // Both teddy and cup name this effect, and it is listed once.
    EXPECT_EQ(queue.Effects(), (std::vector<std::string>{"assets/effect/efc_blink_1"}));
    ASSERT_TRUE(model.GetItemData("mug")->composeData);
    // Queuing teddy a second time is no problem and adds nothing.
    EXPECT_EQ(ProblemCount(), 2u) << "the unknown created id and the unknown id, each skipped";
    queue.Clear();
}

TEST_F(PlayRecords, DrawerRecordsJoinTheirOwnMapAndRidersOnlyTheirVehicle) {
    // The record goes into the drawer list and is also returned, so the checks below compare the
    // very same objects and would notice a copy.
    auto add = [&](const std::string& id, int mapId) {
        auto record = ItemArchiveData::CreateBasicData(model.GetItemData(id), GameConst::LAYER_STORAGE_BOX, 0, 0);
        record->mapId = mapId;
        model.storageboxData.push_back(record);
        return record;
    };
    auto home = add("character3", 3);
    auto waiting = add("character7", 0);
    auto rider = add("teddy", GameConst::MAP_ELEVATOR);

    // Three cases at once: home belongs to map 3, waiting has map 0 and so no map to join, and
    // rider needs an elevator that this map lacks.
    auto joined = JoinDrawerRecords(model, 3, MapVehicles{});
    EXPECT_EQ(joined, (ArchiveList{home}));
    EXPECT_EQ(home->layer, GameConst::LAYER_SCENE);
    EXPECT_EQ(*model.itemArchiveData, (ArchiveList{home}));
    EXPECT_EQ(model.storageboxData, (ArchiveList{waiting, rider})) << "no elevator: the rider waits";

    // Undoing a join needs the list that the join returned, since the map's list alone does not
    // tell which records came from the drawer.
    ReturnDrawerRecords(model, joined);
    EXPECT_TRUE(model.itemArchiveData->empty());
    EXPECT_EQ(home->layer, GameConst::LAYER_STORAGE_BOX);

    model.itemArchiveData->push_back(ItemArchiveData::CreateBasicData(model.GetItemData("lift"), 0, 0, 0));
    // The vehicles are found by looking through the map's records, so the lift has to be in the
    // list before this call.
    MapVehicles vehicles = MapVehicles::Of(*model.itemArchiveData);
    EXPECT_TRUE(vehicles.elevator);
    EXPECT_FALSE(vehicles.ambulance);
    JoinDrawerRecords(model, 1, vehicles);
    EXPECT_EQ(model.itemArchiveData->back(), rider);
    // Map 1 takes only the rider. home, back in the drawer with map 3, stays there beside waiting.
    EXPECT_EQ(model.storageboxData.size(), 2u);
}

}  // namespace
