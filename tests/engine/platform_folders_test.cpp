/*
 * Checks where the data folder and the resources folder are found, and that only one holder at a
 * time can lock a data folder. Each path test builds its own temporary tree and, where needed,
 * points the environment at it for one block. The lock test forks, because exclusion has to hold
 * between processes as well as between two objects in one.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/log.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/paths.h"
#include "support/temp_folder.h"

namespace {

/// Sets an environment variable for one scope and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : variable(name) {
        // The old value is copied before the variable changes, since setenv may invalidate what
        // getenv returned. An empty optional means the variable was unset, which differs from set
        // to an empty string.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous)
            setenv(variable, previous->c_str(), 1);
        else
            unsetenv(variable);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* variable;
    std::optional<std::string> previous;
};

}  // namespace

TEST(PlatformPaths, DataFolderFollowsXdgElseHomeAndIsMadeWhenMissing) {
    test_support::TempFolder root;
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", (root.Path() / "xdg").c_str());
        auto folder = engine::DataFolder();
        ASSERT_TRUE(folder);
        EXPECT_EQ(*folder, root.Path() / "xdg" / "mendwell");
        EXPECT_TRUE(std::filesystem::is_directory(*folder));
    }
    {
        // A relative XDG_DATA_HOME is passed over, and the folder comes from HOME with
        // .local/share added.
        ScopedEnvironment xdg("XDG_DATA_HOME", "relative/not/allowed");
        ScopedEnvironment home("HOME", root.Path().c_str());
        auto folder = engine::DataFolder();
        ASSERT_TRUE(folder);
        EXPECT_EQ(*folder, root.Path() / ".local" / "share" / "mendwell");
        EXPECT_TRUE(std::filesystem::is_directory(*folder));
    }
    {
        engine::Log::SetQuiet(true);
        std::filesystem::create_directories(root.Path() / "blocked");
        // The variable names a regular file, so no folder can be made beneath it and the call must
        // fail.
        ScopedEnvironment xdg("XDG_DATA_HOME", (root.Path() / "blocked" / "file").c_str());
        std::ofstream(root.Path() / "blocked" / "file") << "not a folder";
        EXPECT_FALSE(engine::DataFolder());
    }
}

TEST(PlatformPaths, ResourcesAreFoundBesideTheExecutableOrInTheInstalledShare) {
    test_support::TempFolder root;
    std::filesystem::create_directories(root.Path() / "build" / "resources");
    std::filesystem::create_directories(root.Path() / "usr" / "bin");
    std::filesystem::create_directories(root.Path() / "usr" / "share" / "mendwell" / "resources");
    EXPECT_EQ(engine::FindResourcesFolder(root.Path() / "build"), root.Path() / "build" / "resources");
    EXPECT_EQ(engine::FindResourcesFolder(root.Path() / "usr" / "bin"),
              root.Path() / "usr" / "share" / "mendwell" / "resources");
    // Neither usr/resources nor share/mendwell/resources one level above usr exists, so nothing is
    // found.
    EXPECT_FALSE(engine::FindResourcesFolder(root.Path() / "usr"));
}

TEST(PlatformDataFolderLock, RefusesASecondHolderInThisProcessOrAnotherUntilReleased) {
    engine::Log::SetQuiet(true);
    test_support::TempFolder data;
    auto lockInAnotherProcess = [&] {
        pid_t child = fork();
        if (child == 0) {
            engine::DataFolderLock lock;
            // Exit status 0 means the child got the lock. _exit keeps the child from carrying on
            // with the parent's tests.
            _exit(lock.TryLockDataFolder(data.Path()) ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };

    engine::DataFolderLock first;
    ASSERT_TRUE(first.TryLockDataFolder(data.Path()));
    engine::DataFolderLock second;
    EXPECT_FALSE(second.TryLockDataFolder(data.Path()));
    EXPECT_FALSE(second.IsHeld());
    EXPECT_FALSE(lockInAnotherProcess());

    first.Unlock();
    EXPECT_TRUE(lockInAnotherProcess());
    // This succeeds only because the child that just held the lock has ended and been waited for.
    EXPECT_TRUE(second.TryLockDataFolder(data.Path()));
    EXPECT_FALSE(engine::DataFolderLock().TryLockDataFolder(data.Path() / "missing"));
}
