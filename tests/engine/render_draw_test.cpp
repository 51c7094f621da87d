/*
 * Renders small offscreen scenes and compares pixels of the frame read back with exact colours, or
 * with bounds where the precise shade is not fixed. A test adds quads or lines to the fixture's
 * list, calls Draw and samples points chosen inside or outside a shape. ScreenBox turns pixel
 * rectangles, with y growing downwards, into world units through the camera, so positions here
 * read as pixels. The list keeps its items between draws, so a test that moves on to another scene
 * clears it first.
 */
#include <array>
#include <vector>

#include "engine/render/display.h"
#include "render_fixture.h"

using engine::Color;
using engine::Material;
using engine::Quad;
using Pixel = std::array<uint8_t, 4>;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};
constexpr Pixel RED_PIXEL{255, 0, 0, 255};

}  // namespace

// A smaller z is nearer. The near box is added first and must still end on top, so plain
// submission order would fail here; submission order decides only between equal z.
TEST_F(RenderTest, DrawsFarToNearWithTiesInSubmissionOrder) {
    list.Add(ScreenBox(10, 10, 40, 40, RED, -1.0));   // near
    list.Add(ScreenBox(20, 20, 40, 40, BLUE, 2.0));   // far, submitted later
    list.Add(ScreenBox(100, 10, 40, 40, BLUE, 0.5));  // tie: the later one covers
    list.Add(ScreenBox(100, 10, 40, 40, RED, 0.5));
    engine::Image image = Draw();
    // (30, 30) lies in both boxes, which overlap from 20 to 50 on each axis, while (55, 55) lies
    // in the blue one alone.
    EXPECT_EQ(image.At(30, 30), RED_PIXEL);
    EXPECT_EQ(image.At(55, 55), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(image.At(120, 30), RED_PIXEL);
    EXPECT_EQ(image.At(5, 5), WHITE_PIXEL);
}

TEST_F(RenderTest, FillShowsOnlyThePartUpToItsAmount) {
    struct Case {
        engine::FillAxis axis;
        float fill;
        int shownX, shownY, hiddenX, hiddenY;  // pixels inside the 80x80 box at (40, 5)
    };
    // The box spans x 40 to 120 and y 5 to 85. A vertical fill of 0.25 shows its lowest 20 rows,
    // 65 to 85, so row 75 is red and row 55 is not.
    const Case cases[] = {
        {engine::FillAxis::Vertical, 0.5f, 80, 65, 80, 25},     // the bottom half shows
        {engine::FillAxis::Horizontal, 0.5f, 60, 45, 100, 45},  // the left half shows
        {engine::FillAxis::Vertical, 0.25f, 80, 75, 80, 55},
    };
    for (const Case& c : cases) {
        list.Clear();
        Quad quad = ScreenBox(40, 5, 80, 80, RED, 0);
        quad.material = Material::Fill;
        quad.fillAxis = c.axis;
        quad.fill = c.fill;
        list.Add(quad);
        engine::Image image = Draw();
        EXPECT_EQ(image.At(c.shownX, c.shownY), RED_PIXEL) << "fill " << c.fill;
        EXPECT_EQ(image.At(c.hiddenX, c.hiddenY), WHITE_PIXEL) << "fill " << c.fill;
    }
    list.Clear();
    // A fill of zero must show nothing at all, not even a sliver at the edge where filling begins;
    // row 80 is close to the bottom edge.
    Quad empty = ScreenBox(40, 5, 80, 80, RED, 0);
    empty.material = Material::Fill;
    empty.fill = 0;
    list.Add(empty);
    EXPECT_EQ(Draw().At(80, 80), WHITE_PIXEL);
}

TEST_F(RenderTest, WaterTintsOnlyWhatLiesBelowTheLine) {
    for (Material material : {Material::Water, Material::WaterFill}) {
        list.Clear();
        Quad quad = ScreenBox(40, 5, 80, 80, RED, 0);
        quad.material = material;
        // The water line is a world height, so screen row 45, the middle of the box, is converted
        // through the camera. Row 25 is then above the line and row 65 below it.
        quad.waterHeight = view().ScreenToWorld({0, 45}).y;
        list.Add(quad);
        engine::Image image = Draw();
        EXPECT_EQ(image.At(80, 25), RED_PIXEL);
        Pixel under = image.At(80, 65);
        EXPECT_LT(under[0], 255);  // tinted and see-through, so the white behind comes in
        EXPECT_GT(under[1], 30);
        EXPECT_GT(under[0], under[1]);
    }
}

TEST_F(RenderTest, LitQuadsAreDarkerInADimRoomButNeverBlack) {
    // The white quad covers the whole 160x90 screen, so the red channel of the centre pixel
    // directly measures the light that reaches it.
    Quad quad = ScreenBox(0, 0, 160, 90, engine::WHITE, 0);
    quad.lit = true;
    list.Add(quad);
    int full = Draw({.lamps = 1}).At(80, 45)[0];
    int dim = Draw({.lamps = 0.3f}).At(80, 45)[0];
    int dark = Draw({.lamps = 0}).At(80, 45)[0];
    EXPECT_EQ(full, 255);
    EXPECT_LT(dim, full);
    EXPECT_LT(dark, dim);
    EXPECT_GT(dark, 90);  // dusky
}

TEST_F(RenderTest, PremultipliedEdgesHaveNoDarkFringe) {
    // A red dot on transparent black, stretched so that the filtering blends its rim with the transparent pixels.
    constexpr int SIZE = 4;
    // Four bytes a pixel, all zero at first, so the border stays transparent black. Only the
    // middle 2x2 pixels are set; the first, (1, 1), starts at byte (1 * 4 + 1) * 4 = 20.
    std::vector<uint8_t> pixels(size_t{SIZE} * SIZE * 4, 0);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) {
            size_t at = (static_cast<size_t>(y) * SIZE + x) * 4;
            pixels[at] = 255;      // red
            pixels[at + 3] = 255;  // opaque
        }
    engine::TexturePtr dot = display->TextureFromPixels(SIZE, SIZE, pixels, "dot");
    ASSERT_TRUE(dot);
    Quad quad = ScreenBox(20, 5, 80, 80, engine::WHITE, 0);
    quad.texture = dot.get();
    list.Add(quad);
    engine::Image image = Draw();
    int blended = 0;
    for (int y = 5; y < 85; ++y)
        for (int x = 20; x < 100; ++x) {
            Pixel p = image.At(x, y);
            // Over white, premultiplied red gives a * 255 + (1 - a) * 255 = 255 at any coverage a.
            // Blending the black of the clear pixels into the colour would lower it: at half
            // coverage to about 191. The two steps below 255 leave room for rounding.
            ASSERT_GE(p[0], 253) << "dark rim at " << x << "," << y;
            // Green falls from 255 outside the dot to 0 inside it, so a value in between marks a
            // pixel of the filtered rim. Without such pixels the check on red would prove nothing.
            blended += p[1] > 10 && p[1] < 245;
        }
    EXPECT_GT(blended, 100);  // the rim really is blended
}

// ScreenBox takes z only as depth and does not let it move the corners, so a box missing from its
// pixels was dropped for its depth.
TEST_F(RenderTest, FarClipAndCullingDropItems) {
    list.Add(ScreenBox(10, 10, 40, 40, RED, camera.z + camera.far + 0.5));  // beyond the far clip
    list.Add(ScreenBox(60, 10, 40, 40, RED, camera.z + camera.far - 0.5));
    list.Add(ScreenBox(400, 10, 40, 40, RED, 0));               // off to the right
    list.Add(ScreenBox(110, 10, 40, 40, RED, camera.z - 0.5));  // behind the camera
    engine::Image image = Draw();
    EXPECT_EQ(image.At(30, 30), WHITE_PIXEL);
    EXPECT_EQ(image.At(130, 30), WHITE_PIXEL);
    EXPECT_EQ(image.At(80, 30), RED_PIXEL);
    // Three of the four boxes cannot show, yet the count is one, so it does not cover every
    // dropped item.
    EXPECT_EQ(display->LastFrame().culled, 1u);
}

TEST_F(RenderTest, LinesAndBlurCoverWhatTheyShould) {
    std::vector<glm::vec2> points{{10, 20}, {80, 20}, {80, 70}};
    const engine::LineStyle ink{.width = 6, .color = BLUE, .z = 0, .lit = false, .space = engine::Space::Screen};
    list.AddLine(points, ink);
    std::vector<glm::vec2> box{{20, 50}, {60, 50}, {60, 85}, {20, 85}};
    list.AddOutline(box, {.width = 2, .color = BLUE, .z = 0, .lit = false, .space = engine::Space::Screen});
    Quad blurred = ScreenBox(110, 20, 30, 30, RED, 0);
    blurred.material = Material::Blur;
    // The radius is in world units. Subtracting two converted points cancels the camera's position
    // and leaves the length of 4 screen pixels.
    blurred.blurRadius = view().ScreenToWorld({4, 0}).x - view().ScreenToWorld({0, 0}).x;
    list.Add(blurred);
    engine::Image image = Draw();
    EXPECT_EQ(image.At(40, 20), (Pixel{0, 0, 255, 255}));
    // The segments end at x = 80 and start at y = 20, so neither covers this point beyond the
    // corner. It is about 2 pixels from the corner, within the half width of 3.
    EXPECT_EQ(image.At(81, 18), (Pixel{0, 0, 255, 255}));  // the round join fills the corner
    EXPECT_EQ(image.At(40, 26), WHITE_PIXEL);
    // The points list no segment from (20, 85) back to (20, 50); AddOutline has to add this left
    // edge itself.
    EXPECT_EQ(image.At(20, 70), (Pixel{0, 0, 255, 255}));  // the outline closes back to its start
    EXPECT_EQ(image.At(40, 70), WHITE_PIXEL);
    EXPECT_GT(image.At(125, 35)[1], 0);    // the copies never add up to opaque
    EXPECT_LT(image.At(125, 35)[1], 40);   // but the middle is nearly so
    EXPECT_LT(image.At(108, 35)[1], 250);  // and it spills softly past the edge
}

TEST_F(RenderTest, TwoRunsGiveIdenticalBytes) {
    auto drawScene = [this] {
        list.Clear();
        for (int i = 0; i < 20; ++i) {
            // Sizes with fractions put edges between pixels, the see-through colour makes the
            // drawing order visible, and i % 3 gives many quads the same z. An unstable sort or
            // leftover state would therefore change bytes.
            Quad quad = ScreenBox(static_cast<float>(i * 7), static_cast<float>(i * 3), 33.3f, 21.7f,
                                  Color{0.1f * static_cast<float>(i % 10), 0.5f, 0.9f, 0.6f}, i % 3);
            quad.material = i % 2 ? Material::Water : Material::Fill;
            quad.lit = i % 3 == 0;
            quad.fill = 0.7f;
            quad.waterHeight = 3;
            list.Add(quad);
        }
        return Draw({.lamps = 0.2f}).rgba;
    };
    std::vector<uint8_t> first = drawScene();
    // The old display is destroyed before SetUp opens the next one; assigning alone would open the
    // second while the first still lives.
    display.reset();
    SetUp();
    EXPECT_EQ(drawScene(), first);
}

TEST_F(RenderTest, WritableTextureShowsEveryMarkedChangeInEveryFrame) {
    constexpr int ROWS = 6;
    constexpr int ROW_PIXELS = HEIGHT / ROWS;  // odd, so that a pixel's centre is a row's centre
    engine::WritableTexturePtr board = display->CreateWritable(4, ROWS, engine::PixelLayout::RgbBottomUp, "board");
    ASSERT_TRUE(board);
    Quad quad = ScreenBox(0, 0, 160, 90, engine::WHITE, 0);
    quad.texture = board->GetTexture().get();
    list.Add(quad);
    // Writes to the board's memory only; nothing reaches the screen until the row is marked and a
    // frame is drawn. The layout has three bytes a pixel, so the alpha of the colour is left out.
    auto paintRow = [&](int y, Pixel colour) {
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c) board->Pixels()[board->Offset(x, y) + c] = colour[c];
    };
    // Row 0 is the bottom one, so the order is flipped: row 0 is sampled at 5 * 15 + 7 = 82 and
    // row 5 at 7. Sampling at a row's centre keeps filtering from mixing in its neighbours.
    auto rowOnScreen = [](const engine::Image& image, int y) {
        return image.At(80, (ROWS - 1 - y) * ROW_PIXELS + ROW_PIXELS / 2);
    };
    EXPECT_EQ(Draw().At(80, 45), WHITE_PIXEL);

    // One row a frame, for more frames than the device keeps copies: each frame shows every row marked so far.
    for (int painted = 0; painted < ROWS; ++painted) {
        paintRow(painted, RED_PIXEL);
        // The range is half open: the end row is not included.
        board->MarkRowsChanged(painted, painted + 1);
        engine::Image image = Draw();
        EXPECT_FALSE(board->Changed());
        for (int y = 0; y < ROWS; ++y)
            EXPECT_EQ(rowOnScreen(image, y), y <= painted ? RED_PIXEL : WHITE_PIXEL)
                << "row " << y << " after painting row " << painted;
    }

    // A row painted far from the marked ones, and not marked itself, is not sent.
    paintRow(0, WHITE_PIXEL);
    paintRow(ROWS - 1, WHITE_PIXEL);
    board->MarkRowsChanged(ROWS - 1, ROWS);
    engine::Image image = Draw();
    EXPECT_EQ(rowOnScreen(image, ROWS - 1), WHITE_PIXEL);
    EXPECT_EQ(rowOnScreen(image, 0), RED_PIXEL) << "a row that was not marked is not sent";

    // Marking every row once brings it to each copy drawn after, whatever rows their own frames mark.
    board->MarkChanged();
    EXPECT_EQ(rowOnScreen(Draw(), 0), WHITE_PIXEL);
    // One frame for each device copy, so a copy that missed row 0 would come up and show it red.
    for (int frame = 0; frame < engine::WritableTexture::DEVICE_COPIES; ++frame) {
        board->MarkRowsChanged(ROWS - 1, ROWS);
        EXPECT_EQ(rowOnScreen(Draw(), 0), WHITE_PIXEL) << "frame " << frame;
    }
}

TEST_F(RenderTest, UnreadablePicturesAreLoggedNotFatal) {
    // Empties the log first, so that the count below covers just the two failures of this test.
    engine::Log::TakeProblems();
    const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(display->LoadTexture("/nonexistent/picture.png"));
    EXPECT_FALSE(display->TextureFromBytes(junk, "junk"));
    EXPECT_EQ(engine::Log::TakeProblems().size(), 2u);
}

TEST_F(RenderTest, ScalesTheLogicalScreenIntoTheWindowWithBars) {
    struct Case {
        glm::ivec2 window;
        float scale;
        glm::vec2 offset;
    };
    // The scale is the smaller of the two ratios, and the rest is split into two equal bars. For
    // 320x240 that is min(320 / 160, 240 / 90) = 2, leaving (240 - 180) / 2 = 30 above and below.
    const Case cases[] = {
        {{160, 90}, 1, {0, 0}}, {{320, 180}, 2, {0, 0}}, {{240, 90}, 1, {40, 0}}, {{320, 240}, 2, {0, 30}}};
    for (const Case& c : cases) {
        engine::ViewTransform v{camera, {WIDTH, HEIGHT}, glm::vec2(c.window)};
        EXPECT_FLOAT_EQ(v.Scale(), c.scale);
        EXPECT_EQ(v.Offset(), c.offset);
        EXPECT_EQ(v.ScreenToWorld(v.WorldToScreen({1.5f, -2})), glm::vec2(1.5f, -2));
    }
    engine::DisplaySettings settings{.logicalSize = {WIDTH, HEIGHT}, .windowSize = {320, 240}, .headless = true};
    auto wide = engine::Display::Open(settings);
    ASSERT_TRUE(wide);
    wide->SetClearColor(engine::WHITE);
    list.Add(ScreenBox(-50, -50, 400, 400, RED, 0));  // far larger than the screen: cut at its edges
    wide->Draw(list, camera, {});
    engine::Image image = wide->ReadFrame();
    // The frame is read back at window size, not logical size. The picture fills rows 30 to 209,
    // so rows 20 and 215 lie in the bars, which keep the clear colour.
    ASSERT_EQ(image.width, 320);
    EXPECT_EQ(image.At(160, 20), WHITE_PIXEL);
    EXPECT_EQ(image.At(160, 40), RED_PIXEL);
    EXPECT_EQ(image.At(160, 215), WHITE_PIXEL);
}
