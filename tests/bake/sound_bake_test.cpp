/*
 * Runs the bake program as a separate process over a folder of sound recipes and judges it by its
 * exit status, its printed text and the clips it leaves. Three recipe texts go through the same
 * file in turn, good, broken and shortened, and the output folder is kept between runs, so each
 * step relies on the clips of the one before.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The program is looked for beside the resources folder: for /b/res it is /b/bake.
const fs::path BAKE = fs::path(MENDWELL_RESOURCES).parent_path() / "bake";

struct BakeRun {
    int status;
    std::string output;
};

BakeRun Bake(const fs::path& content, const fs::path& output) {
    // The quotes keep paths with spaces whole, and 2>&1 brings error messages into the same pipe
    // as the rest.
    std::string command = "'" + BAKE.string() + "' '" + content.string() + "' '" + output.string() + "' 2>&1";
    // The status stays -1 when the pipe cannot be opened. Otherwise it is what pclose returns, a
    // wait status and not the bare exit code, so compare it with zero only.
    BakeRun run{-1, ""};
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
        run.status = pclose(pipe);
    }
    return run;
}

void WriteRecipes(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

const char* GOOD = R"(
[sound_one]
abc = "c2 e2"
program = 12

[sound_two]
sox = "synth 0.2 pinknoise lowpass 900 fade h 0.01 0.2 0.1"
)";

// sound_one stays as in GOOD, sound_two gains a key the bake does not know, and sound_three has
// neither abc nor sox.
const char* BROKEN = R"(
[sound_one]
abc = "c2 e2"
program = 12

[sound_two]
sox = "synth 0.2 pinknoise lowpass 900 fade h 0.01 0.2 0.1"
volume = 3

[sound_three]
level = 1
)";

const char* SHORTER = R"(
[sound_one]
abc = "c2 e2"
program = 12
)";

/// The bake keeps what it made while the recipes stand still, refuses bad ones by file, name and reason without
/// losing the last good clip, and takes away the clips whose recipes are gone.
TEST(SoundBake, RemakesOnlyWhatChangedRefusesBadRecipesAndForgetsRemovedOnes) {
    if (!fs::exists(BAKE)) GTEST_SKIP() << "no bake at " << BAKE;
    test_support::TempFolder temp;
    const fs::path& root = temp.Path();
    fs::create_directories(root / "content" / "sounds");
    fs::path recipes = root / "content" / "sounds" / "test.toml";
    fs::path clips = root / "out" / "Audio";

    WriteRecipes(recipes, GOOD);
    BakeRun first = Bake(root / "content", root / "out");
    ASSERT_TRUE(fs::exists(clips / "sound_one.ogg")) << first.output;
    ASSERT_TRUE(fs::exists(clips / "sound_two.ogg")) << first.output;
    // Taken before the second run, to tell a kept clip from one made again.
    auto madeAt = fs::last_write_time(clips / "sound_one.ogg");

    WriteRecipes(recipes, BROKEN);
    BakeRun broken = Bake(root / "content", root / "out");
    EXPECT_NE(broken.status, 0);
    EXPECT_NE(broken.output.find("test.toml: sound_two: unknown key volume"), std::string::npos) << broken.output;
    EXPECT_NE(broken.output.find("test.toml: sound_three: names no sound"), std::string::npos) << broken.output;
    EXPECT_TRUE(fs::exists(clips / "sound_two.ogg")) << "the last good clip is kept";
    EXPECT_EQ(fs::last_write_time(clips / "sound_one.ogg"), madeAt) << "an unchanged clip is not made again";

    WriteRecipes(recipes, SHORTER);
    BakeRun shorter = Bake(root / "content", root / "out");
    // Only complaints that name the recipe file count here; other output is let through.
    EXPECT_EQ(shorter.output.find("test.toml"), std::string::npos) << shorter.output;
    EXPECT_TRUE(fs::exists(clips / "sound_one.ogg"));
    EXPECT_FALSE(fs::exists(clips / "sound_two.ogg")) << "a clip whose recipe is gone is removed";
}

}  // namespace
