/*
 * Runs the effect bake on one good and one faulty TOML file, then feeds the baked result to the
 * engine's reader, so that writer and reader are held to the same format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "bake_context.h"
#include "engine/render/effect_reader.h"
#include "support/read_file.h"

namespace fs = std::filesystem;

TEST(Effects, TheBakeChecksEveryKeyAndTheEngineReadsWhatItWrote) {
    fs::path root = fs::path(testing::TempDir()) / "mendwell_effects";
    // Leftovers of an interrupted run must go first: an old efc_bad.effect would fail the check
    // that nothing was written for it.
    fs::remove_all(root);
    fs::create_directories(root / "content" / "effects");
    std::ofstream(root / "content" / "effects" / "efc_good.toml")
        << "[[emitter]]\nburst = 5\nlifetime = [0.5, 1.0]\nspeed = 2\ngravity = [0, -3]\n"
           "color_over_life = [[0.0, \"#ff0000ff\"], [1.0, \"#00ff0000\"]]\n";
    // Two separate faults, an unknown key and a value of the wrong type. Both must be reported, so
    // the bake may not stop at the first.
    std::ofstream(root / "content" / "effects" / "efc_bad.toml") << "[[emitter]]\nsparkle = 3\nspeed = \"fast\"\n";
    bake::BakeContext context{root / "content", root / "out", {}};
    EXPECT_FALSE(bake::BakeEffects(context));
    ASSERT_EQ(context.problems.size(), 2u);
    EXPECT_NE(context.problems[0].find("efc_bad"), std::string::npos);
    EXPECT_FALSE(fs::exists(root / "out" / "assets" / "effect" / "efc_bad.effect"));

    // The good file is written even though the bake as a whole reported failure.
    std::string text = test_support::ReadWholeFile(root / "out" / "assets" / "effect" / "efc_good.effect");
    auto emitters = engine::ParseEffect(text, "efc_good");
    ASSERT_TRUE(emitters);
    ASSERT_EQ(emitters->size(), 1u);
    EXPECT_EQ((*emitters)[0].burst, 5);
    // A single number is accepted where a range is meant, and 2 becomes its minimum.
    EXPECT_FLOAT_EQ((*emitters)[0].speed.min, 2.0f);
    EXPECT_FLOAT_EQ((*emitters)[0].gravity.y, -3.0f);
    EXPECT_FLOAT_EQ((*emitters)[0].colorOverLife[1].color.g, 1.0f);
    // An effect without emitters is refused, not read as an empty one.
    EXPECT_FALSE(engine::ParseEffect("{\"emitters\": []}", "empty"));
    fs::remove_all(root);
}
