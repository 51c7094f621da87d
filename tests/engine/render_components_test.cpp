/*
 * Draws small scenes offscreen and reads single pixels back to check sprites, lines, particles and
 * the overlay. The fixture starts an engine with headless graphics, clears to white and puts the
 * world origin in the bottom-left corner. A test then builds nodes, runs a frame so that they are
 * drawn, takes the picture and looks up colours at world points. White therefore means that
 * nothing was drawn there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/frame_seconds.h"
#include "support/headless_engine.h"

using namespace engine;
using Pixel = std::array<uint8_t, 4>;

namespace {

constexpr double FRAME = test_support::FRAME_SECONDS;
constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};
constexpr glm::ivec2 SCREEN{160, 90};  // logical pixels

/// An engine that draws into a small offscreen screen, with world (0, 0) at the bottom-left corner.
struct DrawPassTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    // The engine owns the graphics service; this pointer is valid only as long as the engine
    // lives.
    Graphics* graphics = nullptr;

    void SetUp() override {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>(test_support::HeadlessEngine(SCREEN));
        auto made = Graphics::Create({.logicalSize = SCREEN, .headless = true});
        // Skipping in SetUp also skips the test body, so the tests may use graphics without
        // checking it for null.
        if (!made) GTEST_SKIP() << "no video driver can start here, so nothing can be drawn";
        graphics = engine->AddService(std::move(made));
        graphics->GetDisplay().SetClearColor(WHITE);
        // Centring the camera half a view away from the origin brings world (0, 0) to the corner.
        graphics->camera.centre = graphics->GetDisplay().View(graphics->camera).HalfExtent();
    }

    /// A sprite of one flat colour, one world unit square, pivoting on its lower-left corner.
    SpritePtr Flat(Color color) {
        std::vector<uint8_t> rgba;
        // Four pixels fill the 2 by 2 texture. The cast cuts off fractions, which does not matter
        // for the channels used here, all 0 or 1.
        for (int i = 0; i < 4; ++i)
            for (float c : {color.r, color.g, color.b, color.a}) rgba.push_back(static_cast<uint8_t>(c * 255));
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = graphics->GetDisplay().TextureFromPixels(2, 2, rgba, "flat");
        sprite->rect = {0, 0, 2, 2};
        return sprite;
    }
    Node* SpriteNode(const char* name, Node* parent, glm::vec3 at, Color color) {
        Node* node = Node::Create(name, parent);
        node->SetLocalPosition(at);
        node->AddComponent<SpriteRenderer>()->sprite = Flat(color);
        return node;
    }
    /// The pixel at a world point.
    Pixel At(const Image& image, glm::vec2 world) const {
        // The conversion to int cuts off the fraction, so tests sample well inside a shape and not
        // on its edge.
        glm::vec2 p = graphics->GetDisplay().View(graphics->camera).WorldToScreen(world);
        return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Pixel RED_PIXEL{255, 0, 0, 255};
constexpr Pixel BLUE_PIXEL{0, 0, 255, 255};

}  // namespace

TEST_F(DrawPassTest, DrawsActiveEnabledSpritesByWorldZThenTreeOrder) {
    // The nearer one comes first in the tree, one step of z nearer, close to the camera.
    Node* front = SpriteNode("Front", nullptr, {1.5f, 1, -5.00001}, BLUE);
    Node* back = SpriteNode("Back", nullptr, {1, 1, -5}, RED);
    // Changing the parent keeps the world position: Back still covers x from 1 to 2. As a child it
    // comes later in the tree and would cover Front if z did not decide first.
    back->SetParent(front);
    SpriteNode("Tie", nullptr, {4, 1, 0}, RED);
    SpriteNode("TieLater", nullptr, {4, 1, 0}, BLUE);  // same z: later in the tree covers
    SpriteNode("Hidden", nullptr, {7, 1, -1}, BLUE)->SetActive(false);
    SpriteNode("Disabled", nullptr, {7, 3, -1}, BLUE)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    engine->Frame(FRAME);

    Image image = graphics->Picture();
    // Only Back covers x = 1.2, while at 1.7 both do and the nearer Front wins.
    EXPECT_EQ(At(image, {1.2f, 1.5f}), RED_PIXEL);
    EXPECT_EQ(At(image, {1.7f, 1.5f}), BLUE_PIXEL);
    EXPECT_EQ(At(image, {4.5f, 1.5f}), BLUE_PIXEL);
    EXPECT_EQ(At(image, {7.5f, 1.5f}), WHITE_PIXEL);
    EXPECT_EQ(At(image, {7.5f, 3.5f}), WHITE_PIXEL);
    EXPECT_LT(front->treeOrder, back->treeOrder);
}

TEST_F(DrawPassTest, SpritesFollowTheirNodeAndCutForFillAndWater) {
    Node* cup = SpriteNode("Cup", nullptr, {2, 2, 0}, RED);
    // The pivot is the lower-left corner, so the cup now covers 2 to 4 both ways, and a fill of
    // 0.5 cuts it at y = 3.
    cup->SetLocalScale({2, 2});
    auto* fill = cup->GetComponent<SpriteRenderer>();
    fill->material = Material::Fill;
    // Amounts above 1 are clamped, so 1.7 is stored as 1.
    fill->SetFillAmount(1.7f);
    EXPECT_EQ(fill->fillAmount, 1);
    fill->SetFillAmount(0.5f);
    Node* duck = SpriteNode("Duck", nullptr, {6, 2, 0}, RED);
    // The water line is a world height: it crosses the duck, which spans y from 2 to 3, in the
    // middle.
    duck->GetComponent<SpriteRenderer>()->SetInWater(true, 2.5f);
    engine->Frame(FRAME);

    Image image = graphics->Picture();
    EXPECT_EQ(At(image, {3, 2.5f}), RED_PIXEL);     // the bottom half of a two-unit cup
    EXPECT_EQ(At(image, {3, 3.5f}), WHITE_PIXEL);   // its empty top
    EXPECT_EQ(At(image, {6.5f, 2.8f}), RED_PIXEL);  // above the water line
    // Below the line the colour only has to differ from plain red, so the look of the water can
    // change without breaking this test.
    EXPECT_NE(At(image, {6.5f, 2.2f}), RED_PIXEL);  // below it
}

TEST(SpriteRenderer, WaterSwapsOnlyTheMaterialsThatHaveAWaterForm) {
    // Blur has no water form and must stay as it is, though the water height is still stored.
    const std::pair<Material, Material> swaps[] = {
        {Material::Plain, Material::Water}, {Material::Fill, Material::WaterFill}, {Material::Blur, Material::Blur}};
    for (auto [dry, wet] : swaps) {
        SpriteRenderer renderer;
        renderer.material = dry;
        renderer.SetInWater(true, 1.5f);
        EXPECT_EQ(renderer.material, wet);
        EXPECT_EQ(renderer.waterHeight, 1.5f);
        renderer.SetInWater(false, 0);
        EXPECT_EQ(renderer.material, dry);
    }
}

TEST_F(DrawPassTest, LinesFollowTheirNodeAndOverlayComesLast) {
    Node* cable = Node::Create("Cable");
    cable->SetLocalPosition(glm::vec3(2, 1, 0));
    auto* line = cable->AddComponent<LineRenderer>();
    // Points are relative to the node at (2, 1), so the line runs from there to (5, 1) and up to
    // (5, 4). The last sample, (3.5, 2.5), lies off both parts.
    line->points = {{0, 0}, {3, 0}, {3, 3}};
    line->width = 0.3f;
    line->color = BLUE;
    Quad box;
    box.corners = Quad::ScreenRect({0, 0}, {20, 20});
    box.space = Space::Screen;
    box.color = RED;
    box.z = 100;  // far, yet drawn over the world
    // Lies beneath the overlay box, so its blue shows once the box is gone.
    SpriteNode("Under", nullptr, {-0.5f, 8, -3}, BLUE);
    engine->Frame(FRAME);
    // Added after the frame has run, so the box is drawn when the picture is taken. The second
    // picture, with no frame between, no longer has it.
    graphics->Overlay().Add(box);

    Image image = graphics->Picture();
    EXPECT_EQ(At(image, {3.5f, 1}), BLUE_PIXEL);
    EXPECT_EQ(At(image, {5, 2.5f}), BLUE_PIXEL);
    EXPECT_EQ(At(image, {3.5f, 2.5f}), WHITE_PIXEL);
    EXPECT_EQ(image.At(2, 15), RED_PIXEL);
    EXPECT_EQ(graphics->Picture().At(2, 15), BLUE_PIXEL);  // the overlay lasts one frame
}

TEST_F(DrawPassTest, ParticlesPlayOnStartRunOutAndEachCopyScattersItsOwnWay) {
    EmitterSettings puff;
    puff.burst = 20;
    // With no steady rate, the burst is the only source, so the count is exactly 20 while all of
    // them live.
    puff.rate = 0;
    puff.lifetime = {0.5f, 0.5f};
    puff.speed = {1, 2};
    puff.size = {0.6f, 0.6f};
    puff.duration = 0.1f;
    puff.colorOverLife = {{0, BLUE}};
    Node* node = Node::Create("Puff");
    node->SetLocalPosition(glm::vec3(8, 5, 0));
    auto* system = node->AddComponent<ParticleSystem>(puff, 3);
    engine->Frame(FRAME);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->Simulation().Particles().size(), 20u);
    Image image = graphics->Picture();
    // Directions are random, so the test counts changed pixels in an area around the node instead
    // of looking at fixed points.
    int touched = 0;
    for (int y = 20; y < 70; ++y)
        for (int x = 50; x < 110; ++x) touched += image.At(x, y) != WHITE_PIXEL;
    EXPECT_GT(touched, 15);

    // The copy has the same settings, yet its particles must not fly in step with the original's.
    Node* copy = node->Clone(nullptr);
    engine->Frame(FRAME);
    const auto& a = system->Simulation().Particles();
    const auto& b = copy->GetComponent<ParticleSystem>()->Simulation().Particles();
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a[0].velocity, b[0].velocity);

    // Runs long enough for the 0.1 seconds of emitting and the 0.5 seconds each particle lives to
    // pass.
    for (int i = 0; i < 40; ++i) engine->Frame(FRAME);
    EXPECT_FALSE(system->IsAlive());
}
