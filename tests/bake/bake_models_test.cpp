/*
 * Bakes SVG templates into node JSON and PNG pictures, loads the JSON back and checks the nodes,
 * sprites and colliders in it. The first test reads resources that the build has already baked;
 * the others write small SVGs into temporary folders through OneTemplate and bake them there. A
 * OneTemplate keeps its folders from one bake to the next, so a later bake meets the output of an
 * earlier one, which the tests of refusal and of redoing rely on. Expected places and sizes rest
 * on 100 SVG pixels to a unit, y flipped, and 1.08 baked pixels to an SVG pixel.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "bake_context.h"
#include "baked_examples.h"
#include "engine/log.h"
#include "engine/resources/model_template.h"
#include "models/template_baker.h"
#include "support/read_file.h"
#include "support/temp_folder.h"

namespace {

using engine::LoadModelTemplate;
using engine::ModelTemplate;
using engine::NodeTemplate;
using test_support::BakedExamples;

// A failed load is reported without ending the test: the empty template returned here makes the
// lookups that follow fail with a message of their own.
ModelTemplate Load(const std::string& resource) {
    auto model = LoadModelTemplate(BakedExamples() / (resource + ".json"));
    EXPECT_TRUE(model) << resource;
    return model ? *model : ModelTemplate{};
}

// The reference points into the model, so the model must outlive it; the tests keep each loaded
// template in a named variable for that reason.
const NodeTemplate& Node(const ModelTemplate& model, const std::string& path) {
    const NodeTemplate* node = model.root.Find(path);
    if (!node) {
        ADD_FAILURE() << model.path << " has no " << path;
        // A static empty node gives the caller something valid to refer to after the failure is
        // recorded, so the remaining checks fail instead of reading through null.
        static NodeTemplate none;
        return none;
    }
    return *node;
}

// Replaces the file if it exists and creates its folders if not. Binary mode keeps the bytes as
// given, and the temporary stream closes at the end of its statement, so the text is on disk
// before a bake reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// These numbers come from the project's own drawings, so redrawing one of the templates can change
// what is expected here.
TEST(BakeModels, ExamplesKeepTheirNodesMaterialsAndColliders) {
    ModelTemplate cup = Load("prefabs/model/cup");
    EXPECT_EQ(cup.path, "prefabs/model/cup");
    EXPECT_FLOAT_EQ(cup.pixelsPerUnit, bake::WORLD_PIXELS_PER_UNIT);
    EXPECT_EQ(cup.root.name, "cup");
    const NodeTemplate& model = Node(cup, "Model");
    EXPECT_FLOAT_EQ(model.position.y, 0.33f);  // translate(0 -33): y is flipped
    ASSERT_EQ(model.colliders.size(), 1u);
    EXPECT_FLOAT_EQ(model.colliders[0].size.x, 0.64f);
    EXPECT_FLOAT_EQ(model.colliders[0].offset.y, 0.015f);
    ASSERT_TRUE(model.sprite);
    EXPECT_EQ(model.sprite->material, engine::SpriteMaterial::Lit);
    const NodeTemplate& fill = Node(cup, "Model/WaterFill");
    ASSERT_TRUE(fill.sprite);
    EXPECT_EQ(fill.sprite->material, engine::SpriteMaterial::Fill);
    // A larger z lies farther away, so this tiny step puts the water behind the glass without
    // moving it on screen.
    EXPECT_FLOAT_EQ(fill.position.z, 0.00001f);
    // The fill's pivot is the node's origin, which is the model's: its top edge lies 0.22 units above it.
    EXPECT_NEAR(fill.sprite->pivot.y / cup.pixelsPerUnit, 0.22 + 0.015, 0.02);

    ModelTemplate bed = Load("prefabs/model/bed");
    const NodeTemplate& area = Node(bed, "Model/Platform/Area");
    ASSERT_EQ(area.colliders.size(), 1u);
    EXPECT_FLOAT_EQ(area.colliders[0].offset.x, 0);
    EXPECT_FLOAT_EQ(area.colliders[0].offset.y, 1.35f);
    EXPECT_FLOAT_EQ(area.colliders[0].size.x, 3.4f);
    EXPECT_FLOAT_EQ(area.colliders[0].size.y, 0.14f);
    // The collider rect gives the node a shape only, not a picture.
    EXPECT_FALSE(area.sprite);
    const NodeTemplate& lie = Node(bed, "Model/LiePoint");
    EXPECT_FLOAT_EQ(lie.position.x, 1.28f);
    EXPECT_FLOAT_EQ(lie.position.y, 1.78f);
    // The count is asserted before the child is indexed; a missing child ends the test rather than
    // reading past the end.
    ASSERT_EQ(Node(bed, "Model").children.size(), 2u);
    EXPECT_EQ(Node(bed, "Model").children[0].name, "LiePoint");  // drawing order kept

    ModelTemplate cabinet = Load("prefabs/model/cabinet");
    const NodeTemplate& front = Node(cabinet, "Model/Front");
    ASSERT_TRUE(front.frames);
    EXPECT_TRUE(front.frames->animated);
    EXPECT_FALSE(front.frames->loop);
    EXPECT_FLOAT_EQ(front.frames->interval, 0.06f);
    ASSERT_EQ(front.frames->frames.size(), 3u);
    EXPECT_EQ(front.frames->frames[2].name, "open");
    ASSERT_TRUE(front.sprite && front.frames->frames[0].sprite);
    EXPECT_EQ(front.sprite->x, front.frames->frames[0].sprite->x);  // it shows its first frame

    ModelTemplate monitor = Load("prefabs/model/monitor");
    const NodeTemplate& ecg = Node(monitor, "Model/ECG");
    // The opposite sign of the cup's fill: the trace lies just in front of what shares its place.
    EXPECT_FLOAT_EQ(ecg.position.z, -0.00001f);
    ASSERT_TRUE(ecg.frames);
    EXPECT_TRUE(ecg.frames->loop);

    ModelTemplate looks = Load("prefabs/model/looks");
    const NodeTemplate& leftHand = Node(looks, "Model/Body/LeftHand");
    // The same matrix could be read as a half turn with y mirrored: turning (x, -y) by 180 degrees
    // also gives (-x, y). The bake has to settle on the reading without a turn.
    EXPECT_FLOAT_EQ(leftHand.rotation, 0);  // mirrored on x, not turned half round
    EXPECT_FLOAT_EQ(leftHand.scale.x, -1);
    EXPECT_FLOAT_EQ(leftHand.scale.y, 1);
    EXPECT_TRUE(Node(looks, "Model/Body/Head/Face/Eye/1/Normal").sprite);

    ModelTemplate room = Load("prefabs/map/room");
    // Here the root node itself carries the sprite.
    ASSERT_TRUE(room.root.sprite);
    EXPECT_NEAR(room.root.sprite->size.x, 18.2, 0.1);
    EXPECT_EQ(room.root.sprite->material, engine::SpriteMaterial::Lit);
}

/// A content folder with the palette and one template.
struct OneTemplate {
    // The folders are declared before the paths because members are initialised in order of
    // declaration, and each path below is built from one above it.
    test_support::TempFolder contentFolder, outputFolder;
    std::filesystem::path content = contentFolder.Path();
    std::filesystem::path output = outputFolder.Path();
    std::filesystem::path file = content / "models" / "toy.svg";

    OneTemplate() { std::filesystem::copy_file(test_support::ContentDir() / "palette.css", content / "palette.css"); }

    // Overwrites the same toy.svg each time and bakes the whole content folder, including files
    // that a test has added itself. The context is new for each call, so its problems and redone
    // list belong to this bake alone, while the output folder carries over.
    bake::BakeContext Bake(const std::string& svg) {
        WriteText(file, svg);
        bake::BakeContext context{content, output, {}, {}};
        bake::BakeModels(context);
        return context;
    }
};

// The viewBox runs from -50 to 50 across and from -100 to 0 down, so the origin is the middle of
// the bottom edge and a shape with negative y stands above it.
std::string Svg(const std::string& inner) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-50 -100 100 100\">" + inner + "</svg>";
}

const std::string GOOD_TOY = Svg(R"~(<g data-node="Model"><circle class="sun" cy="-40" r="30"/></g>)~");

// Bakes a good drawing once, then puts each broken one in its place. Each must yield exactly one
// problem that names the file, the node and the reason, and must leave the earlier JSON as it was.
TEST(BakeModels, RefusesBadContentWithFileIdAndReasonAndKeepsTheLastGoodResources) {
    struct Case {
        std::string svg;
        std::string expected;  // after "file: "
    };
    // A drawing may break only one rule, since a second problem would fail the count. The two Lids
    // clash although one sits in a plain group, because a plain group is no node and both paths
    // are Model/Lid. The circle at 16000 lies 160 units out, past the limit of 150; the rect of
    // 7000 reaches only 70 units but needs over 7500 pixels, past 4096. Density excludes 0 and
    // allows 1.
    const std::vector<Case> cases{
        {Svg(R"~(<g data-node="Model" data-material="shiny"><circle r="5"/></g>)~"),
         "Model: unknown material \"shiny\""},
        {Svg(R"~(<g data-node="Model"><g data-node="Lid"/><g class="x"><g data-node="Lid"/></g></g>)~"),
         "Model/Lid: two sibling nodes share this name"},
        {Svg(R"~(<g data-node="Model"><rect class="collider" width="10" height="10" transform="rotate(10)"/></g>)~"),
         "Model: a collider rect is turned or skewed; colliders are axis-aligned"},
        {Svg(R"~(<g data-node="Model"><g transform="rotate(45)"><rect class="collider" width="9" height="9"/></g></g>)~"),
         "Model: a collider rect is turned or skewed; colliders are axis-aligned"},
        {Svg(R"~(<g data-node="Model"><rect class="collider" width="10" height="0"/></g>)~"),
         "Model: a collider has no area"},
        {Svg(R"~(<g data-node="Model"><circle class="collider" r="10"/></g>)~"),
         "Model: a collider must be a <rect>, not a <circle>"},
        {Svg(R"~(<g data-node="Body"><circle r="10"/></g>)~"), "toy: no Model node below the root"},
        {Svg(R"~(<g data-node="Model"><circle r="10" data-z="1"/></g>)~"),
         "Model: data-z on a <circle> that is no node, frame or collider"},
        {Svg(R"~(<g data-node="Model" data-z="near"><circle r="10"/></g>)~"), "Model: data-z \"near\" is not a number"},
        {Svg(R"~(<g data-node="Model" data-loop="yes"><g data-frame="a"><circle r="1"/></g></g>)~"),
         "Model: data-loop \"yes\" is neither true nor false"},
        {Svg(R"~(<g data-node="Model" transform="skewX(30)"><circle r="10"/></g>)~"),
         "Model: its transform skews or flattens it"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\"><g data-node=\"Model\">", "toy: not readable as SVG"},
        {Svg(R"~(<g data-node="Model"><circle cx="16000" r="10"/></g>)~"),
         "Model: the drawing reaches more than 150 units from its node's origin"},
        {Svg(R"~(<g data-node="Model"><rect width="7000" height="10"/></g>)~"),
         "Model: a sprite of 7561 x 11 px is larger than 4096 px a side"},
        {Svg(R"~(<g data-node="Model" data-density="0"><circle r="10"/></g>)~"),
         "Model: data-density \"0\" is not a number above 0 and at most 1"},
        {Svg(R"~(<g data-node="Model" data-density="2"><circle r="10"/></g>)~"),
         "Model: data-density \"2\" is not a number above 0 and at most 1"},
    };
    OneTemplate toy;
    // Without a first good bake there would be no earlier resources to keep, and the comparisons
    // below would prove nothing.
    ASSERT_TRUE(toy.Bake(GOOD_TOY).problems.empty());
    auto nodeFile = toy.output / "prefabs/model/toy.json";
    const std::string good = test_support::ReadWholeFile(nodeFile);
    ASSERT_FALSE(good.empty());
    for (const auto& c : cases) {
        auto context = toy.Bake(c.svg);
        ASSERT_EQ(context.problems.size(), 1u) << c.expected;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix; the message may go on after the expected words.
        EXPECT_EQ(context.problems[0].rfind(toy.file.string() + ": " + c.expected, 0), 0u)
            << context.problems[0] << "\nexpected: " << c.expected;
        // Compared byte for byte, so a partly written or emptied file would show up too.
        EXPECT_EQ(test_support::ReadWholeFile(nodeFile), good) << c.expected;
        EXPECT_TRUE(std::filesystem::exists(toy.output / "prefabs/model/toy.png"));
    }
}

// Covers what a node takes from its surroundings: a plain group's shift goes into the position of
// the node inside it, a class on the model reaches the shapes below, and data attributes that the
// bake has no use for itself are kept as properties.
TEST(BakeModels, PlainGroupsPlaceTheirNodesAndFurtherAttributesBecomeProperties) {
    OneTemplate toy;
    auto context = toy.Bake(Svg(R"~(<g data-node="Model" data-layer="9" class="mint">
        <rect class="collider" data-trigger="true" x="-30" y="-60" width="60" height="60"/>
        <g transform="translate(100 -50)"><g data-node="Lid" data-hidden="" data-z="-2" transform="rotate(-90)">
          <rect width="20" height="10"/></g></g>
        <g data-node="Light" data-loop="true"><g data-frame="off"><circle r="4"/></g><g data-frame=""><circle r="6"/></g></g>
        </g>)~"));
    // The message is evaluated only when the assertion fails, so indexing the first problem is no
    // danger when the list is empty.
    ASSERT_TRUE(context.problems.empty()) << context.problems[0];
    auto model = LoadModelTemplate(toy.output / "prefabs/model/toy.json");
    ASSERT_TRUE(model);
    const NodeTemplate& body = Node(*model, "Model");
    // Kept under its name without the data- prefix, and as text rather than a number.
    EXPECT_EQ(body.properties.at("layer"), "9");
    EXPECT_FALSE(body.sprite);  // only a collider of its own
    ASSERT_EQ(body.colliders.size(), 1u);
    EXPECT_EQ(body.colliders[0].properties.at("trigger"), "true");
    // The rect runs from y -60 to 0, so its centre is at -30, which is 0.3 units up after the
    // flip.
    EXPECT_FLOAT_EQ(body.colliders[0].offset.y, 0.3f);
    const NodeTemplate& lid = Node(*model, "Model/Lid");
    // The empty data-hidden is enough; its presence counts, not its value.
    EXPECT_FALSE(lid.active);
    // The Lid has no shift of its own: the group's translate(100 -50) becomes 1 unit right and 0.5
    // up.
    EXPECT_FLOAT_EQ(lid.position.x, 1);
    EXPECT_FLOAT_EQ(lid.position.y, 0.5f);
    // One step of data-z is 0.00001 units, so -2 gives -0.00002, nearer than its neighbours.
    EXPECT_FLOAT_EQ(lid.position.z, -0.00002f);
    EXPECT_FLOAT_EQ(lid.rotation, 90);  // a quarter turn anticlockwise on screen either way
    ASSERT_TRUE(lid.sprite);
    // Drawn in its own frame at 1.08 pixels an SVG pixel: 20 by 10 SVG pixels (21.6 by 10.8) right of and below its
    // origin, with the outline it inherits from the model's class (2.2 a side, reaching into a third pixel) and the
    // transparent border (2).
    EXPECT_EQ(lid.sprite->width, 21 + 2 * (3 + 2));
    // With the outline the drawing runs from -2.2 to about 13 pixels (10.8 + 2.2), which touches
    // the rows from -3 to 13. Those 16 rows and a border of 2 on each side make 20.
    EXPECT_EQ(lid.sprite->height, 10 + 2 * (3 + 2));
    // The pivot is counted in pixels from the sprite's top left corner. The rect starts at the
    // node's origin, so only the outline and the border lie between the two.
    EXPECT_FLOAT_EQ(lid.sprite->pivot.x, 3 + 2);
    EXPECT_FLOAT_EQ(lid.sprite->pivot.y, 3 + 2);
    const NodeTemplate& light = Node(*model, "Model/Light");
    ASSERT_TRUE(light.frames);
    EXPECT_TRUE(light.frames->animated);
    // The drawing names no interval, so this is the default.
    EXPECT_FLOAT_EQ(light.frames->interval, 0.2f);
    ASSERT_EQ(light.frames->frames.size(), 2u);
    // A frame with an empty name is called by its index, counted from 0.
    EXPECT_EQ(light.frames->frames[1].name, "1");
    EXPECT_GT(light.frames->frames[1].sprite->width, light.frames->frames[0].sprite->width);
}

TEST(BakeModels, ACoarseNodeIsDrawnWithFewerPixelsAtTheSameSizeAndPlace) {
    // Twin drawings, one of them at a quarter of the pixels, below a sharp child that keeps the template's.
    const std::string drawing = R"~(<rect x="-20" y="-90" width="80" height="40" fill="#BFE7A4"/>)~";
    // Both rects have the same shift and the same size, so whatever differs between the two
    // sprites comes from the density.
    OneTemplate toy;
    auto context =
        toy.Bake(Svg(R"~(<g data-node="Model"><g data-node="Sharp" transform="translate(10 0)">)~" + drawing +
                     R"~(</g><g data-node="Soft" data-density="0.25" transform="translate(10 0)">)~" + drawing +
                     R"~(<g data-node="Star"><circle cy="-40" r="10"/></g></g></g>)~"));
    ASSERT_TRUE(context.problems.empty()) << context.problems[0];
    auto model = LoadModelTemplate(toy.output / "prefabs/model/toy.json");
    ASSERT_TRUE(model);
    const NodeTemplate& sharp = Node(*model, "Model/Sharp");
    const NodeTemplate& soft = Node(*model, "Model/Soft");
    ASSERT_TRUE(sharp.sprite && soft.sprite);
    // Zero stands for no density of its own; the reader then takes the template's value.
    EXPECT_EQ(sharp.sprite->pixelsPerUnit, 0);  // the template's
    EXPECT_FLOAT_EQ(soft.sprite->pixelsPerUnit, model->pixelsPerUnit * 0.25f);
    // A quarter of the pixels does not make a quarter of the width, because the border stays 2
    // pixels a side: about 91 pixels against 27. Three times 27 is 81, still below 91.
    EXPECT_LT(soft.sprite->width * 3, sharp.sprite->width);
    // The bake uses this attribute up, so unlike data-layer it must not turn into a property.
    EXPECT_FALSE(soft.properties.contains("density"));
    // The same box in units either way, but for the transparent border and the rounding to whole pixels.
    auto border = [](float pixelsPerUnit) { return 2.0f * (2 + 1) / pixelsPerUnit; };
    // The allowance is 2 pixels of border and 1 of rounding on both sides, at the coarse sprite's
    // 27 pixels a unit: 6 / 27, about 0.22 units.
    EXPECT_NEAR(soft.sprite->size.x, sharp.sprite->size.x, border(soft.sprite->pixelsPerUnit));
    EXPECT_NEAR(soft.sprite->size.y, sharp.sprite->size.y, border(soft.sprite->pixelsPerUnit));
    // The node's origin, 0.2 units right of the box's left edge and 0.9 below its top, in either's own pixels.
    auto left = [](const engine::SpriteTemplate& s, float pixelsPerUnit) { return s.pivot.x / pixelsPerUnit; };
    // Only one side lies between the origin and the left edge, so half the allowance is enough.
    EXPECT_NEAR(left(*soft.sprite, soft.sprite->pixelsPerUnit), left(*sharp.sprite, model->pixelsPerUnit),
                border(soft.sprite->pixelsPerUnit) / 2);
    EXPECT_NEAR(soft.sprite->pivot.y / soft.sprite->pixelsPerUnit, sharp.sprite->pivot.y / model->pixelsPerUnit,
                border(soft.sprite->pixelsPerUnit) / 2);
    EXPECT_FLOAT_EQ(soft.position.x, sharp.position.x);
    // The child keeps the template's pixels and its place below the coarse node.
    const NodeTemplate& star = Node(*model, "Model/Soft/Star");
    ASSERT_TRUE(star.sprite);
    EXPECT_EQ(star.sprite->pixelsPerUnit, 0);
    EXPECT_FLOAT_EQ(star.position.y, 0);
}

// Guards the time that measuring takes as well as the result. The picture inside each group is
// wider than its clip and see-through in parts, so the size must come from what is left after
// clipping.
TEST(BakeModels, SeeThroughClippedGroupsBakeInAMomentAtTheirOwnSize) {
    // Each such group once took seconds to measure; four took most of a minute on a busy machine.
    constexpr int GROUPS = 4;
    // Wall-clock time for the whole bake of all the groups, so about a second for each of them.
    constexpr double MOST_SECONDS = 4.0;
    std::string nodes;
    for (int i = 0; i < GROUPS; ++i)
        nodes += fmt::format(R"~(<g data-node="Tile{}"><g clip-path="url(#tile)" opacity="0.3">
            <use href="#picture"/></g></g>)~",
                             i);
    OneTemplate toy;
    // A steady clock cannot jump when the system time is set, which could make the bake look
    // faster or slower than it was.
    auto start = std::chrono::steady_clock::now();
    auto context = toy.Bake(Svg(R"~(<defs><clipPath id="tile"><rect x="-20" y="-60" width="40" height="40"/></clipPath>
        <g id="picture"><rect class="sun" x="-40" y="-80" width="80" height="80"/>
        <circle class="pink" cy="-40" r="10" opacity="0.7"/><g opacity="0.7"><circle class="sky" cy="-50" r="5"/></g></g></defs><g data-node="Model">)~" +
                                nodes + "</g>"));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(context.problems.empty()) << context.problems[0];
    EXPECT_LT(seconds, MOST_SECONDS);
    auto model = LoadModelTemplate(toy.output / "prefabs/model/toy.json");
    ASSERT_TRUE(model);
    // The last node of the loop above, counted from 0; the name has to change together with
    // GROUPS.
    const NodeTemplate& tile = Node(*model, "Model/Tile3");
    ASSERT_TRUE(tile.sprite);
    // The clipped 40 SVG pixels at 1.08 pixels each (43.2, so 44 whole ones), within the transparent border (2).
    EXPECT_EQ(tile.sprite->width, 44 + 2 * 2);
    // From 64.8 to 21.6 pixels above the origin, the clip touches 44 rows. Without the clip the
    // picture's 80 SVG pixels would take over 86.
    EXPECT_EQ(tile.sprite->height, 44 + 2 * 2);
}

TEST(BakeModels, ALoneStrokeInAShiftedGroupIsMeasuredByWhatItDraws) {
    // A line 40 SVG pixels long, in a group shifted far to the left and drawn back beside the node's origin.
    OneTemplate toy;
    // The path starts at 3000 and the group moves it back by 3000, so the line runs from 0 to 40.
    // Counting the shift into the size would make a sprite of more than 3000 pixels instead of 53.
    auto context = toy.Bake(Svg(R"~(<g data-node="Model"><g transform="translate(-3000 0)">
        <path class="ink-s" d="M3000-50h40"/></g></g>)~"));
    ASSERT_TRUE(context.problems.empty()) << context.problems[0];
    auto model = LoadModelTemplate(toy.output / "prefabs/model/toy.json");
    ASSERT_TRUE(model);
    const NodeTemplate& line = Node(*model, "Model");
    ASSERT_TRUE(line.sprite);
    // 40 SVG pixels at 1.08 pixels each, its round ends (2.2 pixels each, reaching into a third) and the
    // transparent border (2).
    EXPECT_EQ(line.sprite->width, 43 + 2 * (3 + 2));
}

// Walks one output folder through a first bake, an unchanged one, an edit, a lost picture, a moved
// source and a removed one. The order matters, as each step starts from what the one before left
// behind.
TEST(BakeModels, RedoesOnlyWhatChangedAndDropsWhatIsGone) {
    OneTemplate toy;
    // The subfolder is no part of the resource path: this becomes prefabs/model/other, beside
    // prefabs/model/toy.
    WriteText(toy.content / "models/place/other.svg", GOOD_TOY);
    auto first = toy.Bake(GOOD_TOY);
    ASSERT_TRUE(first.problems.empty());
    EXPECT_EQ(first.redone.size(), 2u);
    // The bake writes toy.svg anew with the same text, so an empty redone list also shows that a
    // newer write time alone does not count as a change.
    auto again = toy.Bake(GOOD_TOY);
    EXPECT_TRUE(again.problems.empty());
    EXPECT_TRUE(again.redone.empty());

    auto changed = toy.Bake(Svg(R"~(<g data-node="Model"><circle class="mint" cy="-40" r="20"/></g>)~"));
    ASSERT_EQ(changed.redone.size(), 1u);
    EXPECT_EQ(changed.redone[0], toy.file);

    std::filesystem::remove(toy.output / "prefabs/model/other.png");  // a lost output is made again
    // Giving toy.svg its own text back leaves it unchanged, so the one redone template must be the
    // other one. The text is read before the bake overwrites the file.
    EXPECT_EQ(toy.Bake(test_support::ReadWholeFile(toy.file)).redone.size(), 1u);

    std::filesystem::create_directories(toy.content / "models/shelf");
    // The source moves but its resource path stays the same. Clearing away what the old source
    // made must not delete what the new one has just written.
    std::filesystem::rename(toy.content / "models/place/other.svg", toy.content / "models/shelf/other.svg");
    EXPECT_EQ(toy.Bake(test_support::ReadWholeFile(toy.file)).redone.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(toy.output / "prefabs/model/other.json"));  // moved, not gone

    std::filesystem::remove(toy.content / "models/shelf/other.svg");
    // With its source gone, both outputs of the other template have to go, while those of the toy
    // stay.
    EXPECT_TRUE(toy.Bake(test_support::ReadWholeFile(toy.file)).problems.empty());
    EXPECT_FALSE(std::filesystem::exists(toy.output / "prefabs/model/other.json"));
    EXPECT_FALSE(std::filesystem::exists(toy.output / "prefabs/model/other.png"));
    EXPECT_TRUE(std::filesystem::exists(toy.output / "prefabs/model/toy.json"));
}

TEST(BakeModels, RefusesClashingResourcePathsAndStrayFolders) {
    OneTemplate toy;
    // Clashes with models/toy.svg although the folder and the capital letter differ: both lead to
    // prefabs/model/toy.
    WriteText(toy.content / "models/place/Toy.svg", GOOD_TOY);
    WriteText(toy.content / "drawings/lamp.svg", GOOD_TOY);
    auto context = toy.Bake(GOOD_TOY);
    // The checks below also fix the order of the two problems, the stray folder before the clash.
    ASSERT_EQ(context.problems.size(), 2u);
    EXPECT_NE(context.problems[0].find("lamp: SVG templates live below models/, maps/ or screens/"), std::string::npos)
        << context.problems[0];
    EXPECT_NE(context.problems[1].find("prefabs/model/toy already comes from"), std::string::npos)
        << context.problems[1];
}

}  // namespace
