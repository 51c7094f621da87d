// Every file of a played town's data folder damaged in every way, one at a time: the game starts, every place opens,
// what the other files hold is read as it was, and the bytes of an archive that cannot be read are kept.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/compressor.h"
#include "data/save_manager.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "playtest/driver.h"
#include "playtest/town_audit.h"
#include "support/folder_files.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // file name -> bytes
using test_support::ReadFolder;

constexpr int PLACES = 6;
constexpr const char* PREFERENCES = engine::Preferences::FILE_NAME;
constexpr const char* OTHER_VERSION = R"({"gameVersion": "0.0.1-another-game"})";

enum class Damage { Truncated, Emptied, BitFlipped, Deleted, Nonsense };

constexpr Damage DAMAGES[] = {Damage::Truncated, Damage::Emptied, Damage::BitFlipped, Damage::Deleted,
                              Damage::Nonsense};

const char* Name(Damage damage) {
    switch (damage) {
        case Damage::Truncated:
            return "truncated";
        case Damage::Emptied:
            return "emptied";
        case Damage::BitFlipped:
            return "bit-flipped";
        case Damage::Deleted:
            return "deleted";
        case Damage::Nonsense:
            return "nonsense";
    }
    return "";
}

/// The damaged bytes, or nothing for a deleted file. Nonsense is well formed: an archive of things that are no
/// records, or preferences that are a list.
std::optional<std::string> Damaged(Damage damage, const std::string& name, const std::string& bytes) {
    switch (damage) {
        case Damage::Truncated:
            return bytes.substr(0, bytes.size() / 2);
        case Damage::Emptied:
            return std::string();
        case Damage::BitFlipped: {
            // The last byte: an archive's checksum, or the preferences' closing brace, so that the damage shows.
            std::string flipped = bytes;
            if (!flipped.empty()) flipped.back() ^= 0x10;
            return flipped;
        }
        case Damage::Deleted:
            return std::nullopt;
        case Damage::Nonsense:
            if (name == PREFERENCES) return R"(["a", "list", "of", "words"])";
            return Compressor::Compress(R"([{"index": "seven", "itemId": 12}, 5, "a kettle", {"mapId": []}])");
    }
    return std::nullopt;
}

void WriteFolder(const fs::path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::unique_ptr<playtest::Driver> Start(const fs::path& folder) {
    playtest::DriverOptions options;
    options.dataFolder = folder.string();
    options.resourcesFolder = MENDWELL_RESOURCES;
    return std::make_unique<playtest::Driver>(options);
}

bool Runs(playtest::Driver& game, const std::string& line) {
    auto answer = game.Run(line);
    EXPECT_TRUE(answer && answer->value("ok", false)) << line << ": " << (answer ? answer->dump() : "nothing");
    return answer && answer->value("ok", false);
}

/// What the scene model read, by the file each list comes from: every record's index, item and place.
std::map<std::string, std::string> ListsByFile() {
    const SceneModel& model = SceneModel::Instance();
    auto text = [](const ArchiveList& list) {
        std::string all;
        for (const auto& record : list)
            all += fmt::format("{} {} {} {:.2f} {:.2f}\n", record->index, record->itemData->id, record->mapId,
                               record->x, record->y);
        return all;
    };
    std::map<std::string, std::string> lists;
    for (const auto& [id, list] : model.mapsData) lists[SaveManager::GetMapKey(id)] = text(*list);
    lists[SaveManager::GetStorageBoxKey()] = text(model.storageboxData);
    lists[SaveManager::GetElevatorKey()] = text(model.elevatorData);
    lists[SaveManager::GetAmbulanceKey()] = text(model.ambulanceData);
    return lists;
}

/// The file that holds the list of that key.
bool FileHolds(const std::string& file, const std::string& key) {
    return file.rfind(key, 0) == 0;
}

class DamagedFolder : public ::testing::Test {
protected:
    // One town, played through every place and left, for all the cases.
    static void SetUpTestSuite() {
        test_support::TempFolder played;
        {
            auto game = Start(played.Path());
            for (int place = 1; place <= PLACES; ++place) Runs(*game, "scene " + std::to_string(place));
            Runs(*game, "scene 20");
            Runs(*game, "blur");
        }
        town = new Files(ReadFolder(played.Path()));
        auto game = Start(played.Path());
        Runs(*game, "scene 20");
        townLists = new std::map<std::string, std::string>(ListsByFile());
    }
    static void TearDownTestSuite() {
        delete town;
        delete townLists;
    }

    static Files* town;
    static std::map<std::string, std::string>* townLists;
};

Files* DamagedFolder::town = nullptr;
std::map<std::string, std::string>* DamagedFolder::townLists = nullptr;

/// Every damage of every file with every place opened, when MENDWELL_LONG_TESTS is set; else each file once, the
/// damages taken in turn, opening the damaged file's own place (the first place for a shared file).
bool LongForm() {
    return std::getenv("MENDWELL_LONG_TESTS") != nullptr;
}

TEST_F(DamagedFolder, EveryFileDamagedEveryWayLeavesTheRestOfTheTownAndEveryPlaceOpen) {
    ASSERT_GE(town->size(), static_cast<size_t>(PLACES + 2)) << "the played town left too few files";
    ASSERT_EQ(townLists->at(SaveManager::GetMapKey(1)).empty(), false);
    size_t turn = 0;
    for (const auto& [damagedName, bytes] : *town) {
        for (Damage damage : DAMAGES) {
            if (!LongForm() && damage != DAMAGES[turn % std::size(DAMAGES)]) continue;
            SCOPED_TRACE(damagedName + " " + Name(damage));
            test_support::TempFolder data;
            Files files = *town;
            std::optional<std::string> damaged = Damaged(damage, damagedName, bytes);
            if (damaged)
                files[damagedName] = *damaged;
            else
                files.erase(damagedName);
            WriteFolder(data.Path(), files);

            auto game = Start(data.Path());
            ASSERT_TRUE(Runs(*game, "scene 20"));
            engine::Log::TakeProblems();
            std::map<std::string, std::string> lists = ListsByFile();
            for (const auto& [key, list] : *townLists) {
                if (!FileHolds(damagedName, key)) {
                    EXPECT_EQ(lists[key], list) << "the list of " << key << " changed";
                }
            }
            Files found = ReadFolder(data.Path());
            for (const auto& [name, kept] : *town) {
                if (name != damagedName && name != PREFERENCES) {
                    EXPECT_EQ(found[name], kept) << name << " was rewritten by the start";
                }
            }
            bool unreadable = damaged && !(damagedName == PREFERENCES && damaged->empty());
            if (unreadable) {
                EXPECT_EQ(found[damagedName + SaveManager::DAMAGED_SUFFIX], *damaged) << "the bytes were not kept";
            }

            std::vector<int> places;
            for (int place = 1; place <= PLACES; ++place)
                if (LongForm() || FileHolds(damagedName, SaveManager::GetMapKey(place))) places.push_back(place);
            if (places.empty()) places.push_back(1);
            playtest::TownAudit audit;
            for (int place : places) {
                ASSERT_TRUE(Runs(*game, "scene " + std::to_string(place)));
                for (const std::string& fault : audit.Check()) ADD_FAILURE() << "place " << place << ": " << fault;
            }
        }
        ++turn;
    }
}

TEST_F(DamagedFolder, OnlyAReadableOtherVersionWipesTheTown) {
    test_support::TempFolder data;
    Files files = *town;
    files[PREFERENCES] = OTHER_VERSION;
    WriteFolder(data.Path(), files);
    auto game = Start(data.Path());
    ASSERT_TRUE(Runs(*game, "scene 20"));
    EXPECT_TRUE(SceneModel::Instance().mapsData.empty());
    EXPECT_TRUE(SceneModel::Instance().storageboxData.empty());
    for (const auto& [name, bytes] : ReadFolder(data.Path()))
        EXPECT_FALSE(FileHolds(name, SaveManager::GetMapKey(1))) << name << " outlived the wipe";
    ASSERT_TRUE(Runs(*game, "scene 1"));
    ASSERT_TRUE(Runs(*game, "scene 20"));
    EXPECT_TRUE(SceneModel::Instance().mapsData.count(1)) << "the entrance hall was not built anew";
}

}  // namespace
