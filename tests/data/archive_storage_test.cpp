/*
 * Checks that saved towns survive restarts, kills, failed writes and damaged files. Each Start
 * stands for one run of the game over a MemoryFileSystem, so a second Start on the same disk sees
 * only what the first one stored. Tests save through one Start, disturb the disk, then compare
 * what a fresh Start finds with the old or the new town. Map records and drawer records are
 * compared as one pair, because a mix of old and new halves counts as a failure.
 */
#include <gtest/gtest.h>

#include "data/compressor.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "framework/consts/game_const.h"
#include "support/archived_items.h"
#include "support/memory_file_system.h"

namespace {

using test_support::ArchivedItem;
using test_support::MemoryFileSystem;
using test_support::SimulatedKill;

const std::filesystem::path FOLDER = "/saves";

// One start of the game on the same disk.
struct Start {
    // Each object refers to the one before it. Kinds are registered before any load or save, since
    // records are built from their configuration.
    explicit Start(MemoryFileSystem& disk) : storage(FOLDER, disk), saves(storage), model(saves) {
        test_support::AddArchiveKinds(model);
    }

    // Index and map are set by hand instead of drawn from the counter, so that tests can name the
    // records they expect. The id must be one of the registered kinds.
    ArchivedItem Item(const std::string& id, uint32_t index, int mapId) {
        ArchivedItem item;
        item.record = ItemArchiveData::CreateBasicData(model.GetItemData(id), GameConst::LAYER_SCENE, 1.5f, 0.0f);
        item.record->index = index;
        item.record->mapId = mapId;
        return item;
    }
    // The model gets plain pointers, so the items must stay alive for the whole call. The current
    // highest index goes along as the counter to store.
    bool Save(int mapId, std::vector<ArchivedItem*> items, float cameraX = 10.0f) {
        std::vector<Archivable*> live(items.begin(), items.end());
        return model.SaveArchiveData(mapId, live, cameraX, model.maxItemIndex);
    }
    // What a new start finds for the map and the drawer: the indexes of their records.
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> Found(int mapId) {
        // Without a map number the call reads the stored archives of the whole town, not just one
        // map.
        model.LoadArchiveData();
        std::pair<std::vector<uint32_t>, std::vector<uint32_t>> found;
        // Looking up a missing map with the index operator would add an empty entry, which the
        // next line would then dereference.
        if (model.mapsData.count(mapId))
            for (const auto& r : *model.mapsData[mapId]) found.first.push_back(r->index);
        for (const auto& r : model.storageboxData) found.second.push_back(r->index);
        return found;
    }

    // Members are built in the order they are declared, so storage must come before saves, and
    // saves before model.
    engine::Storage storage;
    SaveManager saves;
    SceneModel model;
};

class ArchiveStorage : public ::testing::Test {
protected:
    void SetUp() override {
        // Log problems are shared by the whole process. Draining them first keeps leftovers of
        // another test out of this one's counts.
        engine::Log::SetQuiet(true);
        engine::Log::TakeProblems();
    }
    void TearDown() override { engine::Log::TakeProblems(); }

    // Map 1 holds a chair and the drawer a child; the next save adds a cake and a second child.
    void SaveOldTown(MemoryFileSystem& disk) {
        Start start(disk);
        auto chair = start.Item("chair", 1001, 1), kid = start.Item("kid", 1002, 1);
        ASSERT_TRUE(start.Save(1, {&chair, &kid}));
    }
    // Hands back the result instead of asserting it, because some callers expect this save to fail
    // or to be killed midway.
    bool SaveNewTown(Start& start) {
        auto chair = start.Item("chair", 1001, 1), kid = start.Item("kid", 1002, 1);
        auto cake = start.Item("cake", 1003, 1), other = start.Item("kid", 1004, 1);
        return start.Save(1, {&chair, &kid, &cake, &other});
    }

    // Map 1 first, then the drawer. Children saved with the map are found in the drawer, so 1002
    // and 1004 never appear in the first list.
    const std::pair<std::vector<uint32_t>, std::vector<uint32_t>> OLD_TOWN{{1001}, {1002}};
    const std::pair<std::vector<uint32_t>, std::vector<uint32_t>> NEW_TOWN{{1001, 1003}, {1002, 1004}};
};

TEST(ArchiveVersion, OnlyAStoredVersionOfAnotherGameWipes) {
    using State = engine::Preferences::State;
    struct Case {
        State state;
        std::optional<std::string> stored;
        ArchiveVerdict verdict;
    } cases[] = {
        {State::Missing, std::nullopt, ArchiveVerdict::Keep},  // first start, or the preferences were lost
        {State::Unreadable, std::nullopt, ArchiveVerdict::Keep},
        {State::Ok, "1.0", ArchiveVerdict::Keep},
        {State::Ok, std::nullopt, ArchiveVerdict::Keep},  // no version stored beside this version's archives
        {State::Ok, "0.9", ArchiveVerdict::Wipe},
        {State::Ok, "", ArchiveVerdict::Wipe},
    };
    // Preferences that are missing or unreadable say nothing about the version, so the archives
    // stay. An empty stored text does count as a version, and it differs from the current one.
    for (const auto& c : cases)
        EXPECT_EQ(DecideArchiveVersion(c.state, c.stored), c.verdict)
            << static_cast<int>(c.state) << c.stored.value_or("-");
}

TEST_F(ArchiveStorage, AStartReadsEveryStoredArchiveUnlessAnotherVersionIsStored) {
    MemoryFileSystem disk;
    SaveOldTown(disk);
    {
        engine::Storage storage(FOLDER, disk);
        // Spoils the preferences through the storage itself, below SaveManager, which would write
        // them in readable form.
        engine::Transaction garble;
        garble.Write(engine::Preferences::FILE_NAME, "{not json");
        ASSERT_TRUE(storage.Commit(garble));
    }
    {
        Start start(disk);  // unreadable preferences keep the town
        EXPECT_EQ(start.saves.CheckGameVersion(), ArchiveVerdict::Keep);
        EXPECT_EQ(start.Found(1), OLD_TOWN);
        start.model.LoadArchiveData(1);
        EXPECT_FALSE(start.model.isEmptyScene);
        EXPECT_FLOAT_EQ(start.model.cameraX, 10.0f);
        EXPECT_EQ(start.saves.gameVersion(), "1.0");
    }
    {
        Start start(disk);
        // Leaves a foreign version on disk, so the next start gets the verdict to wipe.
        start.saves.SaveString(SaveManager::GAME_VERSION, "0.9");
    }
    Start start(disk);
    ASSERT_EQ(start.saves.CheckGameVersion(), ArchiveVerdict::Wipe);
    ASSERT_TRUE(start.model.ResetArchiveData());
    // The reset removes every archive but leaves the preferences and the copy set aside when they
    // could not be read.
    EXPECT_EQ(disk.Names(FOLDER), (std::set<std::string>{"preferences.json", "preferences.json.damaged"}));
    Start after(disk);
    EXPECT_EQ(after.saves.CheckGameVersion(), ArchiveVerdict::Keep);
    EXPECT_EQ(after.Found(1).first.size(), 0u);
    // With nothing stored, numbering begins again at 1001.
    EXPECT_EQ(after.model.GenerateItemIndex(), 1001u);
}

TEST_F(ArchiveStorage, TheCounterPassesEveryIndexReadEvenWhenTheBasicDataIsLost) {
    MemoryFileSystem disk;
    {
        Start start(disk);
        auto maker = start.Item("maker", 1500, 2), cake = start.Item("cake", 1001, 2);
        // An index in a maker's list is taken as well. 1777 lies above both items' own indexes,
        // 1500 and 1001, so the next free one must be 1778.
        maker.record->createIndexs = {1777};
        ASSERT_TRUE(start.Save(2, {&maker, &cake}));
        engine::Transaction lose;
        // Once the basic data is gone, the counter has to be worked out from the records alone.
        lose.Delete(SaveManager::GetBasicDataKey());
        ASSERT_TRUE(start.storage.Commit(lose));
    }
    Start start(disk);
    start.model.LoadArchiveData();
    EXPECT_EQ(start.model.GenerateItemIndex(), 1778u);
}

TEST_F(ArchiveStorage, ASaveKilledAtAnyStepLeavesTheWholeTownOldOrNew) {
    int steps = 0;
    {
        // An undisturbed save is run first to count its disk operations; that count is the upper
        // bound of the loop below.
        MemoryFileSystem disk;
        SaveOldTown(disk);
        Start start(disk);
        int before = disk.operations;
        ASSERT_TRUE(SaveNewTown(start));
        steps = disk.operations - before;
    }
    for (bool powerCut : {false, true}) {
        bool sawOld = false, sawNew = false;
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << (powerCut ? ", power cut" : ", killed"));
            MemoryFileSystem disk;
            SaveOldTown(disk);
            {
                Start start(disk);
                // The kill point counts from the disk's first operation, so the operations done so
                // far are added. Step 1 hits the first operation of the new save.
                disk.killAt = disk.operations + step;
                EXPECT_THROW(SaveNewTown(start), SimulatedKill);
            }
            if (powerCut) disk.PowerCut();
            Start next(disk);
            auto found = next.Found(1);
            // Both halves must match the same town: a new map list 1001, 1003 beside an old drawer
            // holding just 1002 fails here.
            EXPECT_TRUE(found == OLD_TOWN || found == NEW_TOWN);
            sawOld |= found == OLD_TOWN;
            sawNew |= found == NEW_TOWN;
        }
        // Kills must fall on both sides of the point where the new town takes effect. Were only
        // one outcome seen, the loop would not have tested the switch.
        EXPECT_TRUE(sawOld && sawNew);
    }
}

TEST_F(ArchiveStorage, AFailedWriteKeepsTheOldFilesAndTheNextSaveWritesEverythingStillUnwritten) {
    int steps = 0;
    {
        MemoryFileSystem disk;
        SaveOldTown(disk);
        Start start(disk);
        int before = disk.operations;
        ASSERT_TRUE(SaveNewTown(start));
        steps = disk.operations - before;
    }
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        MemoryFileSystem disk;
        SaveOldTown(disk);
        Start start(disk);
        // Unlike a kill, a failed operation lets the save return, and the same Start goes on with
        // its data still in memory.
        disk.failAt = disk.operations + step;
        bool saved = SaveNewTown(start);
        disk.Heal();
        // A step may fail without spoiling the save, but a save that reports failure must also
        // have logged a problem.
        EXPECT_TRUE(saved || !engine::Log::TakeProblems().empty());
        {
            // Looks at the disk before the next save, so that a half-written town cannot be hidden
            // by it.
            Start meanwhile(disk);
            auto found = meanwhile.Found(1);
            EXPECT_TRUE(found == OLD_TOWN || found == NEW_TOWN);
        }
        // The game goes on into map 2, the children with it in the drawer, and its save carries map 1.
        auto bench = start.Item("chair", 1010, 2), kid = start.Item("kid", 1002, 1), other = start.Item("kid", 1004, 1);
        // Neither the chair nor the cake of map 1 is passed in. Finding the new town afterwards
        // proves that the model kept the unwritten records and wrote them along with map 2.
        ASSERT_TRUE(start.Save(2, {&bench, &kid, &other}));
        Start next(disk);
        EXPECT_EQ(next.Found(1), NEW_TOWN);
        EXPECT_EQ(next.model.mapsData.count(2), 1u);
    }
}

TEST_F(ArchiveStorage, AnUnreadableFileIsKeptAsideAndItsMapIsVisitedAnew) {
    MemoryFileSystem disk;
    SaveOldTown(disk);
    std::string whole;
    {
        Start start(disk);
        // Takes the raw stored bytes of a good archive, so that one of the damaged versions can be
        // the same stream cut short by four bytes.
        ASSERT_EQ(start.storage.Read(SaveManager::GetMapKey(1), whole), engine::ReadStatus::Ok);
    }
    // Each kind of damage breaks a later stage of reading: no stream at all, a stream cut short,
    // JSON left open, and sound JSON whose item id has no configuration.
    for (const std::string& damage : {std::string("garbage"), whole.substr(0, whole.size() - 4),
                                      Compressor::Compress("[{\"0\": 1001, \"1\": \"chair\""),
                                      Compressor::Compress("[{\"0\": 1001, \"1\": \"retired toy\"}]")}) {
        {
            engine::Storage storage(FOLDER, disk);
            engine::Transaction spoil;
            spoil.Write(SaveManager::GetMapKey(1), damage);
            ASSERT_TRUE(storage.Commit(spoil));
        }
        Start start(disk);
        EXPECT_EQ(start.Found(1).first.size(), 0u);
        start.model.InitData();
        start.model.LoadArchiveData(1);
        EXPECT_TRUE(start.model.isEmptyScene);
        std::string kept;
        ASSERT_EQ(start.storage.Read(SaveManager::GetMapKey(1) + ".damaged", kept), engine::ReadStatus::Ok);
        // The copy holds the damaged bytes unchanged. Each round replaces the copy of the round
        // before.
        EXPECT_EQ(kept, damage);

        auto chair = start.Item("chair", 1001, 1);
        ASSERT_TRUE(start.Save(1, {&chair}));
        Start next(disk);
        EXPECT_EQ(next.Found(1).first, std::vector<uint32_t>{1001});
        // Saving the map anew must not touch the copy that was set aside.
        ASSERT_EQ(next.storage.Read(SaveManager::GetMapKey(1) + ".damaged", kept), engine::ReadStatus::Ok);
        EXPECT_EQ(kept, damage);
    }
}

TEST_F(ArchiveStorage, LinkRepairReachesMakersRidingInTheElevatorOrTheAmbulance) {
    MemoryFileSystem disk;
    {
        Start start(disk);
        // Only the record is kept; the temporary item around it is gone after this line.
        auto maker = start.Item("maker", 1200, GameConst::MAP_ELEVATOR).record;
        maker->createIndexs = {1300, 1301};
        auto cake = start.Item("cake", 1400, GameConst::MAP_AMBULANCE).record;
        cake->createParentIndex = 1500;
        start.model.elevatorData = {maker};
        start.model.ambulanceData = {cake};
        start.model.InitData();
        start.model.LoadArchiveData(2);
        // Drops 1300 from the maker's list and leaves 1301. The next call clears the parent link
        // 1500 of the cake to 0.
        start.model.CheckRedundantData(2, 1200, SceneModel::RedundantDataType::CreateIndex, 1300);
        start.model.CheckRedundantData(2, 1400, SceneModel::RedundantDataType::CreateParentIndex, 1500);
        // A save needs at least one item that belongs to the map, so this bench is there to carry
        // the repaired riders to disk.
        auto bench = start.Item("chair", 1010, 2);
        ASSERT_TRUE(start.Save(2, {&bench}));
    }
    Start next(disk);
    next.model.LoadArchiveData();
    ASSERT_EQ(next.model.elevatorData.size(), 1u);
    EXPECT_EQ(next.model.elevatorData[0]->createIndexs, std::vector<uint32_t>{1301});
    ASSERT_EQ(next.model.ambulanceData.size(), 1u);
    EXPECT_EQ(next.model.ambulanceData[0]->createParentIndex, 0u);

    // In a map that holds the elevator its riders are live, so its list is left alone.
    next.model.InitData();
    // The elevator's own record in the current map is what marks its riders as live.
    next.model.itemArchiveData->push_back(next.Item("elevator", 1100, 3).record);
    next.model.CheckRedundantData(3, 1200, SceneModel::RedundantDataType::CreateIndex, 1301);
    EXPECT_EQ(next.model.elevatorData[0]->createIndexs, std::vector<uint32_t>{1301});
    EXPECT_FALSE(next.model.needUpdateElevator);
}

TEST_F(ArchiveStorage, ASaveOfOnlyTravellersOrOfALostItemWritesNothing) {
    MemoryFileSystem disk;
    Start start(disk);
    auto kid = start.Item("kid", 1002, 1);
    // A child goes to the drawer, so the map itself would be left with no item, and the save is
    // refused.
    EXPECT_FALSE(start.Save(1, {&kid}));
    auto chair = start.Item("chair", 1001, 1);
    // One lost item refuses the whole save, so an incomplete map never replaces a stored one.
    chair.alive = false;
    EXPECT_FALSE(start.Save(1, {&kid, &chair}));
    auto problems = engine::Log::TakeProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, "ArchiveData is Error");
    EXPECT_EQ(problems[1].message, "地图1对象丢失，前一个物件序号为：0");
    EXPECT_EQ(disk.Names(FOLDER).count(SaveManager::GetMapKey(1)), 0u);
}

}  // namespace
