// A save of a played town, with every place visited and all of its content, cut short at every step by a kill, a
// power cut or a failed write: the next start finds the whole town as before the save or as after it. Every place's
// save is cut at every step when MENDWELL_LONG_TESTS is set; else only the first place's.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/scene_model.h"
#include "engine/log.h"
#include "framework/consts/item_script_type_const.h"
#include "playtest/driver.h"
#include "support/archived_items.h"
#include "support/folder_files.h"
#include "support/memory_file_system.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::MemoryFileSystem;
using test_support::SimulatedKill;

constexpr int PLACES = 6;
constexpr float MOVED_BY = 0.25f;  // how far the save moves each item it holds, so that old and new differ
constexpr float CAMERA_MOVED_BY = 1.0f;
const fs::path FOLDER = "/saves";

using StoredItem = test_support::ArchivedItem;

/// The played town's files, and the configuration its records are read with.
struct Town {
    std::map<std::string, std::string> files;
    std::vector<std::shared_ptr<ItemData>> items;
    std::vector<ComposeData> compose;
    std::array<MapData, PLACES> maps;
};

/// One start of the game on the disk in memory, which reads the whole town.
struct Start {
    Start(MemoryFileSystem& disk, const Town& town) : storage(FOLDER, disk), saves(storage), model(saves) {
        model.itemConfig = town.items;
        model.composeConfig = town.compose;
        model.mapConfig = town.maps;
        model.LoadArchiveData();
    }

    /// Every list of the town as read, with the counter and each place's camera.
    std::string Found() const {
        auto text = [](const char* name, const ArchiveList& list) {
            std::string all = fmt::format("{}:\n", name);
            for (const auto& r : list)
                all += fmt::format("  {} {} {} {:.2f} {:.2f}\n", r->index, r->itemData->id, r->mapId, r->x, r->y);
            return all;
        };
        std::string found = fmt::format("counter {}\n", model.maxItemIndex);
        for (const auto& [id, camera] : model.mapBasicData) found += fmt::format("camera {} {:.2f}\n", id, camera);
        for (const auto& [id, list] : model.mapsData) found += text(fmt::format("map {}", id).c_str(), *list);
        found += text("drawer", model.storageboxData);
        found += text("elevator", model.elevatorData);
        found += text("ambulance", model.ambulanceData);
        return found;
    }

    /// Saves the place as the play scene would: its own items, the drawer's, and the riders of a vehicle it holds,
    /// each moved when asked.
    bool Save(int place, float moved) {
        std::vector<StoredItem> items;
        auto hold = [&](const ArchiveList& list, bool inDrawer) {
            for (const auto& record : list) {
                auto copy = std::make_shared<ItemArchiveData>(*record);
                copy->x += moved;
                StoredItem& stored = items.emplace_back();
                stored.record = copy;
                stored.insideCharacter = inDrawer;
            }
        };
        const ArchiveList& own = *model.mapsData.at(place);
        auto holds = [&](int scriptType) {
            return std::any_of(own.begin(), own.end(),
                               [&](const auto& r) { return r->itemData->scriptType == scriptType; });
        };
        hold(own, false);
        hold(model.storageboxData, true);
        if (holds(ItemScriptTypeConst::ELEVATOR)) hold(model.elevatorData, false);
        if (holds(ItemScriptTypeConst::AMBULANCE)) hold(model.ambulanceData, false);
        std::vector<Archivable*> live;
        live.reserve(items.size());
        for (StoredItem& item : items) live.push_back(&item);
        float camera = model.mapBasicData.count(place) ? model.mapBasicData.at(place) : 0.0f;
        return model.SaveArchiveData(place, live, camera + (moved != 0.0f ? CAMERA_MOVED_BY : 0.0f),
                                     model.maxItemIndex);
    }

    engine::Storage storage;
    SaveManager saves;
    SceneModel model;
};

/// A disk holding the played town.
void Lay(MemoryFileSystem& disk, const Town& town) {
    engine::Storage storage(FOLDER, disk);
    engine::Transaction all;
    for (const auto& [name, bytes] : town.files) all.Write(name, bytes);
    ASSERT_TRUE(storage.Commit(all));
}

bool LongForm() {
    return std::getenv("MENDWELL_LONG_TESTS") != nullptr;
}

class SaveCutShort : public ::testing::Test {
protected:
    // One town, played through every place and left, for all the cases.
    static void SetUpTestSuite() {
        test_support::TempFolder played;
        town = new Town;
        {
            playtest::DriverOptions options;
            options.dataFolder = played.Path().string();
            options.resourcesFolder = MENDWELL_RESOURCES;
            playtest::Driver game(options);
            for (int place = 1; place <= PLACES; ++place) game.Run("scene " + std::to_string(place));
            game.Run("scene 20");
            const SceneModel& model = SceneModel::Instance();
            town->items = model.itemConfig;
            town->compose = model.composeConfig;
            town->maps = model.mapConfig;
        }
        town->files = test_support::ReadFolder(played.Path());
    }
    static void TearDownTestSuite() { delete town; }

    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Log::TakeProblems();
    }
    void TearDown() override { engine::Log::TakeProblems(); }

    /// The town before and after the place's save, and the disk operations the save takes.
    struct Outcomes {
        std::string before, after;
        int steps = 0;
    };
    static Outcomes Measure(int place) {
        MemoryFileSystem disk;
        Lay(disk, *town);
        Outcomes outcomes;
        {
            Start start(disk, *town);
            outcomes.before = start.Found();
            int from = disk.operations;
            EXPECT_TRUE(start.Save(place, MOVED_BY));
            outcomes.steps = disk.operations - from;
        }
        outcomes.after = Start(disk, *town).Found();
        return outcomes;
    }
    static std::vector<int> Places() {
        if (LongForm()) return {1, 2, 3, 4, 5, 6};
        return {1};
    }

    static Town* town;
};

Town* SaveCutShort::town = nullptr;

TEST_F(SaveCutShort, AKillOrAPowerCutAtEveryStepLeavesTheWholeTownOldOrNew) {
    for (int place : Places()) {
        Outcomes outcomes = Measure(place);
        ASSERT_NE(outcomes.before, outcomes.after) << "the save of place " << place << " changed nothing";
        ASSERT_NE(outcomes.after.find(fmt::format("map {}:\n  ", place)), std::string::npos);
        for (bool powerCut : {false, true}) {
            bool sawOld = false, sawNew = false;
            for (int step = 1; step <= outcomes.steps; ++step) {
                SCOPED_TRACE(fmt::format("place {}, step {} of {}, {}", place, step, outcomes.steps,
                                         powerCut ? "power cut" : "killed"));
                MemoryFileSystem disk;
                Lay(disk, *town);
                {
                    Start start(disk, *town);
                    disk.killAt = disk.operations + step;
                    EXPECT_THROW(start.Save(place, MOVED_BY), SimulatedKill);
                }
                disk.Heal();
                if (powerCut) disk.PowerCut();
                std::string found = Start(disk, *town).Found();
                EXPECT_TRUE(found == outcomes.before || found == outcomes.after);
                sawOld |= found == outcomes.before;
                sawNew |= found == outcomes.after;
            }
            EXPECT_TRUE(sawOld && sawNew) << "place " << place;
        }
    }
}

TEST_F(SaveCutShort, AWriteThatFailsAtEveryStepKeepsTheTownAndTheNextSaveFinishesIt) {
    for (int place : Places()) {
        Outcomes outcomes = Measure(place);
        int next = place % PLACES + 1;
        for (int step = 1; step <= outcomes.steps; ++step) {
            SCOPED_TRACE(fmt::format("place {}, step {} of {}", place, step, outcomes.steps));
            MemoryFileSystem disk;
            Lay(disk, *town);
            Start start(disk, *town);
            disk.failAt = disk.operations + step;
            bool saved = start.Save(place, MOVED_BY);
            disk.Heal();
            EXPECT_TRUE(saved || !engine::Log::TakeProblems().empty());
            std::string meanwhile = Start(disk, *town).Found();
            EXPECT_TRUE(meanwhile == outcomes.before || meanwhile == outcomes.after);
            // The child goes on to the next place, which is saved as it stands, and the town is whole and new.
            ASSERT_TRUE(start.Save(next, 0.0f));
            EXPECT_EQ(Start(disk, *town).Found(), outcomes.after);
        }
    }
}

}  // namespace
