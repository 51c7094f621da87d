/*
 * Runs the storage on a real temporary folder: first a normal commit, then a folder laid out by
 * hand as an interrupted save would leave it. Opening a Storage on that folder must carry out what
 * the journal lists and clear away the rest.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/storage/storage.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(StorageDisk, CommitsToARealFolderAndFinishesADecidedSetOnOpening) {
    test_support::TempFolder temp;
    fs::path folder = temp.Path() / "saves";
    {
        engine::Storage storage(folder, engine::DiskFileSystem::Shared());
        engine::Transaction set;
        set.Write("a", "first");
        // The length is given because a plain C string would end at the zero byte.
        set.Write("b", std::string("\0two", 4));
        ASSERT_TRUE(storage.Commit(set));
        std::string bytes;
        ASSERT_EQ(storage.Read("b", bytes), engine::ReadStatus::Ok);
        EXPECT_EQ(bytes, std::string("\0two", 4));
        EXPECT_EQ(storage.Read("missing", bytes), engine::ReadStatus::Missing);
    }
    // A save that was decided but stopped before its renames.
    std::ofstream(folder / "a.new") << "second";
    std::ofstream(folder / "stray.new") << "never decided";
    // The journal lists a but not stray, so a.new replaces a and stray.new is removed.
    std::ofstream(folder / engine::Storage::JOURNAL) << "mendwell journal 1\nwrite a\ndelete b\nend\n";
    engine::Storage reopened(folder, engine::DiskFileSystem::Shared());
    std::string bytes;
    ASSERT_EQ(reopened.Read("a", bytes), engine::ReadStatus::Ok);
    EXPECT_EQ(bytes, "second");
    EXPECT_EQ(reopened.Read("b", bytes), engine::ReadStatus::Missing);
    EXPECT_FALSE(fs::exists(folder / "stray.new"));
    EXPECT_FALSE(fs::exists(folder / engine::Storage::JOURNAL));
}

}  // namespace
