/*
 * Checks on an in-memory file system that a commit is all or nothing, and that preferences built
 * on it save what they must and no more. The file system counts its operations and can be told to
 * throw or fail at a chosen one, so the tests first count the steps of a commit and then break it
 * at each step in turn. Opening a new Storage on the same files stands for a restart and runs the
 * recovery.
 */
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "support/memory_file_system.h"

namespace {

using engine::ReadStatus;
using engine::Storage;
using engine::Transaction;
using test_support::MemoryFileSystem;
using test_support::SimulatedKill;

const std::filesystem::path FOLDER = "/saves";

// What the folder holds after a new start: name -> bytes, "-" for a missing file.
std::map<std::string, std::string> Contents(MemoryFileSystem& files) {
    // Opening is part of the check: it finishes or drops an interrupted save before anything is
    // read.
    Storage storage(FOLDER, files);
    std::map<std::string, std::string> seen;
    for (const char* name : {"a", "b", "c"}) {
        std::string bytes;
        seen[name] = storage.Read(name, bytes) == ReadStatus::Ok ? bytes : "-";
    }
    return seen;
}

const std::map<std::string, std::string> OLD_SET{{"a", "old a"}, {"b", "old b"}, {"c", "old c"}};
// The new set overwrites two files and deletes one, so a half-done commit would match neither map.
const std::map<std::string, std::string> NEW_SET{{"a", "new a, longer"}, {"b", "new b"}, {"c", "-"}};

Transaction NewSet() {
    Transaction change;
    change.Write("a", "new a, longer");
    change.Write("b", "new b");
    change.Delete("c");
    return change;
}

// Returns nothing because ASSERT macros need a void function. A failure leaves only this helper,
// not the test that called it.
void WriteOldSet(MemoryFileSystem& files) {
    Storage storage(FOLDER, files);
    Transaction old;
    for (const auto& [name, bytes] : OLD_SET) old.Write(name, bytes);
    ASSERT_TRUE(storage.Commit(old));
}

int StepsOfNewSet() {
    MemoryFileSystem files;
    WriteOldSet(files);
    Storage storage(FOLDER, files);
    // Counted after the storage is opened, so that opening does not add to the steps. The tests
    // below set their breaking point from the same moment, which makes step 1 the first operation
    // of the commit.
    int before = files.operations;
    EXPECT_TRUE(storage.Commit(NewSet()));
    return files.operations - before;
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    // Drops the problems a test has provoked, so that they are not counted by the next one.
    void TearDown() override { engine::Log::TakeProblems(); }
};

TEST_F(StorageTest, AKillOrPowerCutAtAnyStepLeavesTheWholeOldSetOrTheWholeNewOne) {
    int steps = StepsOfNewSet();
    ASSERT_GT(steps, 6);
    for (bool powerCut : {false, true}) {
        int wholeOld = 0, wholeNew = 0;
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << (powerCut ? " with power cut" : " kill"));
            MemoryFileSystem files;
            WriteOldSet(files);
            {
                Storage storage(FOLDER, files);
                files.killAt = files.operations + step;
                // Every step must throw; if one did not, the count would be wrong and later steps
                // would go untested.
                EXPECT_THROW(storage.Commit(NewSet()), SimulatedKill);
            }
            // The storage is already destroyed here, as it would be after a real stop, and only
            // the files remain.
            if (powerCut) files.PowerCut();
            auto seen = Contents(files);
            EXPECT_TRUE(seen == OLD_SET || seen == NEW_SET) << seen["a"] << " | " << seen["b"] << " | " << seen["c"];
            wholeOld += seen == OLD_SET;
            wholeNew += seen == NEW_SET;
            // Nothing of the cut-short save is left lying about once the folder has been opened again.
            EXPECT_EQ(files.Names(FOLDER).count(Storage::JOURNAL), 0u);
            for (const auto& name : files.Names(FOLDER)) EXPECT_EQ(name.find(Storage::NEW_SUFFIX), std::string::npos);
        }
        // Both outcomes must occur. If every kill left the old set, recovery would never have been
        // seen to finish a save.
        EXPECT_GT(wholeOld, 0);
        EXPECT_GT(wholeNew, 0);
    }
}

TEST_F(StorageTest, AFailedStepKeepsTheOldSetAndTheNextCommitWritesTheNewOne) {
    int steps = StepsOfNewSet();
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        MemoryFileSystem files;
        WriteOldSet(files);
        Storage storage(FOLDER, files);
        files.failAt = files.operations + step;
        bool committed = storage.Commit(NewSet());
        files.Heal();
        auto seen = Contents(files);
        // Either whole set is accepted after a failure, since a commit that reported failure may
        // still be completed on reopening. Only a mixture is wrong.
        EXPECT_TRUE(seen == OLD_SET || seen == NEW_SET);
        // A failure is never reported as success, and a success never leaves the old files.
        if (committed) {
            EXPECT_EQ(seen, NEW_SET);
        } else {
            EXPECT_FALSE(engine::Log::TakeProblems().empty());
        }
        // Uses the storage that has just failed, so a failed commit must not leave it unable to
        // save.
        ASSERT_TRUE(storage.Commit(NewSet()));
        EXPECT_EQ(Contents(files), NEW_SET);
    }
}

TEST_F(StorageTest, RefusesNamesOutsideItsFolderOrOfItsOwn) {
    MemoryFileSystem files;
    Storage storage(FOLDER, files);
    // Names with a path would leave the folder or reach below it. The last two belong to the
    // storage itself: a file ending in .new would be taken for a leftover and removed at the next
    // opening.
    for (const char* name : {"", "../escape", "sub/file", "commit.journal", "map1.new"}) {
        Transaction bad;
        bad.Write(name, "x");
        EXPECT_FALSE(storage.Commit(bad)) << name;
    }
    // Refusal comes before any writing, so not even a journal is left.
    EXPECT_TRUE(files.Names(FOLDER).empty());
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAndAnUnreadableFileIsKeptAside) {
    MemoryFileSystem files;
    Storage storage(FOLDER, files);
    {
        engine::Preferences preferences(storage);
        EXPECT_EQ(preferences.LoadState(), engine::Preferences::State::Missing);
        EXPECT_EQ(preferences.GetString("gameVersion"), "");
        ASSERT_TRUE(preferences.SetString("gameVersion", "1.0"));
        ASSERT_TRUE(preferences.SetInt("mapViewLampOpen", 1));
        ASSERT_TRUE(preferences.SetFloat("volume", 0.25f));
    }
    engine::Preferences again(storage);
    EXPECT_EQ(again.LoadState(), engine::Preferences::State::Ok);
    EXPECT_EQ(again.GetString("gameVersion"), "1.0");
    EXPECT_EQ(again.GetInt("mapViewLampOpen"), 1);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.25f);
    // A value stored as text reads as 0 when asked for as a number, and is not converted.
    EXPECT_EQ(again.GetInt("gameVersion"), 0);

    Transaction garble;
    // The text breaks off in the middle of a value, so it cannot be parsed. It is committed
    // through the storage, so the commit itself is intact and only the content is bad.
    garble.Write(engine::Preferences::FILE_NAME, "{\"gameVersion\": \"1.");
    ASSERT_TRUE(storage.Commit(garble));
    engine::Preferences damaged(storage);
    EXPECT_EQ(damaged.LoadState(), engine::Preferences::State::Unreadable);
    std::string kept;
    ASSERT_EQ(storage.Read(std::string(engine::Preferences::FILE_NAME) + ".damaged", kept), ReadStatus::Ok);
    // The kept copy holds the damaged bytes unchanged, so that what was in the file is not lost to
    // the next save.
    EXPECT_EQ(kept, "{\"gameVersion\": \"1.");
}

TEST_F(StorageTest, PreferencesWriteOnlyWhatTheFileLacks) {
    MemoryFileSystem files;
    Storage storage(FOLDER, files);
    engine::Preferences preferences(storage);
    ASSERT_TRUE(preferences.SetInt("consent", 1));
    engine::Preferences again(storage);
    // Counts the file system's operations from its making on.
    auto operations = [&files] { return [&files, before = files.operations] { return files.operations - before; }; };

    auto same = operations();
    EXPECT_TRUE(preferences.SetInt("consent", 1));
    // This object read the value from the file and did not set it, and that too is enough to skip
    // the write.
    EXPECT_TRUE(again.SetInt("consent", 1));
    EXPECT_EQ(same(), 0);

    // A value whose save failed, or that was changed for a later save, is written by the next set even when equal.
    files.failAt = files.operations + 1;
    EXPECT_FALSE(again.SetInt("consent", 2));
    files.Heal();
    auto retried = operations();
    EXPECT_TRUE(again.SetInt("consent", 2));
    EXPECT_GT(retried(), 0);
    // Change alters memory without saving. The following SetInt sets an equal value but must still
    // write, and it takes the volume along.
    again.Change("volume", 0.5f);
    auto changed = operations();
    EXPECT_TRUE(again.SetInt("consent", 2));
    EXPECT_GT(changed(), 0);
    engine::Preferences third(storage);
    EXPECT_EQ(third.GetInt("consent"), 2);
    EXPECT_FLOAT_EQ(third.GetFloat("volume"), 0.5f);

    // A missing file is written even for a value that memory holds already.
    Transaction remove;
    remove.Delete(engine::Preferences::FILE_NAME);
    ASSERT_TRUE(storage.Commit(remove));
    engine::Preferences fresh(storage);
    // Memory now holds 2 while there is no file, so an equal value is no reason to skip the write.
    fresh.Change("consent", 2);
    auto missing = operations();
    EXPECT_TRUE(fresh.SetInt("consent", 2));
    EXPECT_GT(missing(), 0);
    EXPECT_EQ(engine::Preferences(storage).GetInt("consent"), 2);
}

}  // namespace
