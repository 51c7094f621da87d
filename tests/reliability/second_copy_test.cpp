// Two copies of the real game on one data folder: the second says that the first is open and leaves every file as
// it found it, and the first plays on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "support/child_process.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int START_MS = 60'000;  // a loaded machine may take its time to show the first picture
constexpr int LINE_MS = 20'000;

std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder).string()] = test_support::ReadWholeFile(entry.path());
    return files;
}

/// The game with no screen and no sound, its log on the output the test reads.
test_support::ChildProcess Game(const fs::path& home) {
    return test_support::ChildProcess({"/bin/sh", "-c",
                                       "XDG_DATA_HOME='" + home.string() +
                                           "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= "
                                           "exec '" MENDWELL_EXECUTABLE "' 2>&1"});
}

/// Reads lines until one holds the text; false at the end of the output or after the time.
bool WaitForLine(test_support::ChildProcess& game, const std::string& text, int timeoutMs, std::string& seen) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        std::string line = game.ReadLine(LINE_MS);
        if (line.empty()) return false;
        seen += line + "\n";
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(SecondCopy, ASecondGameOnTheSameDataFolderSaysTheFirstIsOpenAndTouchesNothing) {
    test_support::TempFolder home;
    auto first = Game(home.Path());
    ASSERT_TRUE(first.Started());
    std::string firstLog;
    ASSERT_TRUE(WaitForLine(first, "first drawn picture", START_MS, firstLog)) << firstLog;
    auto before = Contents(home.Path());
    ASSERT_TRUE(before.count("mendwell/mendwell.lock")) << "the first copy holds no lock";

    auto second = Game(home.Path());
    std::string secondLog;
    EXPECT_TRUE(WaitForLine(second, "already open", START_MS, secondLog)) << secondLog;
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(Contents(home.Path()), before) << "the second copy changed the data folder";
}

}  // namespace
