/*
 * Checks how single files are read and written on disk: reading an absent file gives nullopt, and
 * a write reports whether it wrote, found the same text or failed. The steps share one folder, and
 * the last one counts what is left in it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "files.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using bake::WriteResult;

TEST(BakeFiles, WritesOnlyWhatChangedAndLeavesNoHalfFileBehind) {
    test_support::TempFolder folder;
    fs::path file = folder.Path() / "config" / "table";
    EXPECT_EQ(bake::ReadWhole(file), std::nullopt);

    ASSERT_EQ(bake::WriteIfChanged(file, "one"), WriteResult::Written) << "the missing folder is made";
    auto writtenAt = fs::last_write_time(file);
    // Set back an hour, so that a needless rewrite would show even where file times are coarse.
    fs::last_write_time(file, writtenAt - std::chrono::hours(1));
    EXPECT_EQ(bake::WriteIfChanged(file, "one"), WriteResult::Unchanged);
    EXPECT_EQ(fs::last_write_time(file), writtenAt - std::chrono::hours(1)) << "an unchanged file keeps its time";
    EXPECT_EQ(bake::WriteIfChanged(file, "two"), WriteResult::Written);
    EXPECT_EQ(bake::ReadWhole(file), "two");

    // A folder where the file should be cannot be replaced: the write fails and its temporary file goes.
    fs::path blocked = folder.Path() / "blocked";
    fs::create_directories(blocked / "inside");
    EXPECT_EQ(bake::WriteIfChanged(blocked, "three"), WriteResult::Failed);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The two entries are config and blocked; a leftover temporary file would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}
