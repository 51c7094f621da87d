/*
 * Runs damaged copies of one SVG drawing through bake::BakeModels and checks that each is reported
 * and leaves no prefab behind. The drawing is read once, and every case pairs a copy derived from
 * it with the expected start of the first problem. Each case bakes in its own pair of temporary
 * folders, so neither its files nor its problems can reach the next one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "bake/baked_examples.h"
#include "bake_context.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

// The bake refuses an operating display whose games would miss a part that their code looks up. The display as it
// is drawn bakes with the game's content, so each case spoils it in one place.
namespace {

// Works on its own copy of the text, so the caller's drawing stays whole for the next case. If
// `from` is absent the test is marked failed, but the text comes back unchanged and the run goes
// on.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "the display's drawing has no " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(OperationDisplayBake, RefusesADisplayWhoseGameLacksAPartItsCodeNeeds) {
    const std::string display =
        test_support::ReadWholeFile(test_support::ContentDir() / "models" / "surgery" / "operation_displayer.svg");
    ASSERT_FALSE(display.empty());
    // The needle game with only six wounds, each wound written as one node over three lines.
    std::string sixWounds =
        std::regex_replace(display, std::regex(R"~(      <g data-node="Wound[789]"[^\n]*\n[^\n]*\n      </g>\n)~"), "");
    struct Case {
        std::string svg;
        std::string expected;  // after "file: "
    };
    // Names are matched with their closing quote, so "Main" cannot hit a longer name. Two boxes
    // are renamed because losing one of six would still leave the five needed.
    const std::vector<Case> cases{
        {ReplaceFirst(ReplaceFirst(display, "data-node=\"Box5\"", "data-node=\"Spot5\""), "data-node=\"Box6\"",
                      "data-node=\"Spot6\""),
         "Model/Game1: has 4 germ boxes named \"Box...\"; its game needs at least 5"},
        {ReplaceFirst(display, "data-node=\"GermDemo\"", "data-node=\"Germ\""),
         "Model/Game1: its game needs a part \"GermDemo\""},
        {sixWounds, "Model/Game7: has 6 needle wounds; its game needs at least 7"},
        {ReplaceFirst(display, "data-node=\"Tile3Box\"", "data-node=\"Tile3Frame\""),
         "Model/Game4: its game needs a part \"Tile3Box\""},
        {ReplaceFirst(display, "data-node=\"CottonBall\"", "data-node=\"Cotton\""),
         "Model/Game3: its game needs a part \"CottonBall\""},
        {std::regex_replace(display, std::regex(R"~((<g data-node="Pole"[^>]*>)<rect class="collider"[^>]*/>)~"), "$1"),
         "Model/Game6/NeedleTubing/Pole: is touched in its game and needs a collider"},
        {ReplaceFirst(display, "data-node=\"Main\"", "data-node=\"Menu\""), "Model: its game needs a part \"Main\""},
    };
    for (const Case& c : cases) {
        test_support::TempFolder contentFolder, outputFolder;
        const auto& content = contentFolder.Path();
        const auto& output = outputFolder.Path();
        std::filesystem::copy_file(test_support::ContentDir() / "palette.css", content / "palette.css");
        auto file = content / "models" / "operation_displayer.svg";
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the drawing is fully
        // written before the bake starts.
        std::ofstream(file, std::ios::binary) << c.svg;
        bake::BakeContext context{content, output, {}, {}};
        bake::BakeModels(context);
        ASSERT_FALSE(context.problems.empty()) << c.expected;
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix check.
        EXPECT_EQ(context.problems[0].rfind(file.string() + ": " + c.expected, 0), 0u)
            << context.problems[0] << "\nexpected: " << c.expected;
        EXPECT_FALSE(std::filesystem::exists(output / "prefabs/model/operation_displayer.json")) << c.expected;
    }
}
