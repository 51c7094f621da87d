#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/storage.h"

namespace {

namespace fs = std::filesystem;

TEST(StorageDisk, CommitsToARealFolderAndFinishesADecidedSetOnOpening) {
    fs::path folder = fs::temp_directory_path() / ("storage_disk_" + std::to_string(::getpid())) / "saves";
    fs::remove_all(folder.parent_path());
    {
        engine::Storage storage(folder, engine::DiskFileSystem::Shared());
        engine::Transaction set;
        set.Write("a", "first");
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
    std::ofstream(folder / engine::Storage::JOURNAL) << "mendwell journal 1\nwrite a\ndelete b\nend\n";
    engine::Storage reopened(folder, engine::DiskFileSystem::Shared());
    std::string bytes;
    ASSERT_EQ(reopened.Read("a", bytes), engine::ReadStatus::Ok);
    EXPECT_EQ(bytes, "second");
    EXPECT_EQ(reopened.Read("b", bytes), engine::ReadStatus::Missing);
    EXPECT_FALSE(fs::exists(folder / "stray.new"));
    EXPECT_FALSE(fs::exists(folder / engine::Storage::JOURNAL));
    fs::remove_all(folder.parent_path());
}

TEST(StorageDisk, TheDataFolderFollowsTheDesktopsDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string before = saved ? saved : "";
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/tmp/data-home", 1);
    EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/tmp/data-home/mendwell"));
    ::setenv("XDG_DATA_HOME", "", 1);
    ::setenv("HOME", "/home/child", 1);
    EXPECT_EQ(engine::DefaultDataFolder(), fs::path("/home/child/.local/share/mendwell"));
    ::setenv("HOME", home.c_str(), 1);
    if (saved)
        ::setenv("XDG_DATA_HOME", before.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
