/*
 * Renders a real frame offscreen and compares single pixels, covering the path from the UI tree
 * through UIGraphicsPainter to the finished image. SetUp starts the engine, graphics, UI system
 * and canvas in that order, because the painter needs the graphics and the canvas is built last.
 * The test then lays out a world floor and several widgets, holds one button down, takes one
 * picture and samples points worked out from the layout. Where no video driver starts, the test is
 * skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_graphics_painter.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "support/headless_engine.h"
#include "ui_fixture.h"

using namespace engine;
using Pixel = std::array<uint8_t, 4>;

namespace {

/// A small screen drawn offscreen, with the canvas painted by the drawing layer.
struct UIPictureTest : ::testing::Test {
    static constexpr glm::ivec2 SCREEN{640, 360};
    std::unique_ptr<Engine> engine;
    Graphics* graphics = nullptr;
    UISystem* ui = nullptr;
    Node* canvas = nullptr;

    void SetUp() override {
        Log::SetQuiet(true);
        engine = std::make_unique<Engine>(test_support::HeadlessEngine(SCREEN));
        auto made = Graphics::Create({.logicalSize = SCREEN, .headless = true});
        // A skip in SetUp also keeps the test body from running, so the pointers that are still
        // null here are not used.
        if (!made) GTEST_SKIP() << "no video driver can start here, so nothing can be drawn";
        // The engine takes ownership; the raw pointer stays good as long as the engine lives.
        graphics = engine->AddService(std::move(made));
        graphics->GetDisplay().SetClearColor(Color::FromBytes(40, 40, 40));
        ui = engine->AddService(std::make_unique<UISystem>());
        ui->SetPainter(std::make_unique<UIGraphicsPainter>(*graphics));
        canvas = Node::Create("Canvas");
        canvas->AddComponent<UICanvas>();
    }
    // Unlike the fixture's Box, the anchor doubles as the pivot, so `at` runs from a point of the
    // parent to the same point of the box. With anchor {1, 0}, `at` {-30, 30} and size 128 the box
    // covers 482..610 by 30..158.
    Node* Box(const char* name, Node* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, Color color) {
        Node* n = Node::Create(name, parent);
        auto* rect = n->AddComponent<UIRect>();
        rect->Pin(anchor, anchor);
        rect->size = size;
        n->SetLocalPosition(at);
        n->AddComponent<UIImage>()->color = color;
        return n;
    }
    /// The canvas is painted just before the picture, as a screenshot in a headless run does.
    Image Picture() {
        ui->Draw();
        return graphics->Picture();
    }
    /// The pixel at a canvas point (origin bottom left).
    static Pixel At(const Image& image, glm::vec2 canvasPoint) {
        // Image rows count from the top, so y is flipped: canvas y 10 is row 349 and y 0 is row
        // 359. The point must lie inside the screen.
        return image.At(static_cast<int>(canvasPoint.x), SCREEN.y - 1 - static_cast<int>(canvasPoint.y));
    }
    /// A white disc with a soft rim, for round buttons.
    TexturePtr Disc(int size) {
        std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
        float r = static_cast<float>(size) * 0.5f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance from the pixel's centre, hence the half, to the middle of the disc.
                float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
                size_t i = (static_cast<size_t>(y) * size + x) * 4;
                // White even where the disc is clear, so alpha alone makes the shape and a tint
                // shows as its exact colour.
                rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
                // Full inside, fading to nothing over the last pixel: with r 32, a distance of
                // 31.5 gives 0.5 and is stored as 127. The clamp keeps the corners, where r - d is
                // negative, at 0.
                rgba[i + 3] = static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255.0f);
            }
        return graphics->GetDisplay().TextureFromPixels(size, size, rgba, "disc");
    }
};

}  // namespace

TEST_F(UIPictureTest, TheCanvasIsDrawnOverTheWorldWithItsFillsAlphaAndLettering) {
    // The world: a green floor filling the screen.
    auto floor = std::make_shared<Sprite>();
    const std::vector<uint8_t> white(size_t{2} * 2 * 4, 255);
    floor->texture = graphics->GetDisplay().TextureFromPixels(2, 2, white, "floor");
    floor->rect = {0, 0, 2, 2};
    floor->size = {20, 20};
    floor->pivot = {10, 10};
    Node* world = Node::Create("Floor");
    world->SetLocalPosition(glm::vec3(graphics->camera.centre, 0.0f));
    auto* renderer = world->AddComponent<SpriteRenderer>();
    renderer->sprite = floor;
    renderer->color = Color::FromBytes(90, 170, 90);
    // Unlit, so the floor reaches the picture as exactly 90, 170, 90, which the checks below count
    // on.
    renderer->lit = false;

    Node* panel = Box("Panel", canvas, {0, 0}, {20, 20}, {280, 160}, Color::FromBytes(250, 250, 250));
    Node* title = Node::Create("Title", panel);
    title->AddComponent<UIRect>()->Stretch(10.0f);
    auto* text = title->AddComponent<UIText>();
    text->text = "<b>Mendwell</b> <color=#e05070>ward</color> 病房";
    text->fontSize = 40;
    text->align = UITextAlign::TopLeft;
    text->color = Color::FromBytes(40, 60, 110);

    Node* reset = Box("FillBG", canvas, {1, 0}, {-30, 30}, {128, 128}, Color::FromBytes(230, 80, 80));
    auto* fill = reset->GetComponent<UIImage>();
    fill->fillMethod = FillMethod::Radial;
    fill->fillOrigin = 2;
    fill->fillAmount = 0.25f;  // from the top, clockwise: the top right quarter
    Node* back = Box("BtnBack", canvas, {0, 1}, {60, -60}, {80, 80}, Color::FromBytes(255, 180, 80));
    auto* round = back->GetComponent<UIImage>();
    round->sprite = UISpriteOf(Disc(64));
    // Has to follow the sprite's assignment, since the size comes from it. The box shrinks from 80
    // to 64 about its top left corner at (60, 300), which puts its centre at (92, 268).
    round->SetNativeSize();

    Node* curtain = Box("Curtain", canvas, {1, 1}, {-20, -20}, {200, 100}, Color::FromBytes(255, 255, 255));
    curtain->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Node* held = Box("Held", canvas, {0.5f, 1}, {0, -60}, {100, 60}, Color::FromBytes(120, 200, 120));
    held->AddComponent<UIButton>();
    engine->Frame(1.0 / 60);
    // Input is queued and takes effect in the next Frame. The finger is not lifted, so the button
    // is still held when the picture is taken.
    engine->PushInput({InputEvent::Type::Down, -1, {320, 270}});
    engine->Frame(1.0 / 60);

    Image image = Picture();
    ASSERT_FALSE(image.Empty());
    // Saved before the colour checks, so a run that fails them still leaves its picture to look
    // at.
    SavePng(image, ::testing::TempDir() + "ui_canvas.png");

    EXPECT_EQ(At(image, {10, 10}), (Pixel{90, 170, 90, 255})) << "the world shows where the canvas has nothing";
    EXPECT_EQ(At(image, {200, 40}), (Pixel{250, 250, 250, 255})) << "the canvas lies over the world";
    Pixel veiled = At(image, {520, 300});
    // Half of 255 plus half of 90 is 172.5; the tolerance of 2 takes up the rounding.
    EXPECT_NEAR(veiled[0], (255 + 90) / 2.0, 2) << "half the curtain over the world's green";
    EXPECT_NEAR(veiled[1], (255 + 170) / 2.0, 2);
    Pixel pressed = At(image, {320, 270});
    EXPECT_NEAR(pressed[1], 200 * UIButton::PRESSED_TINT.g, 2) << "the held button looks pressed";

    glm::vec2 centre{640 - 30 - 64, 30 + 64};
    EXPECT_EQ(At(image, centre + glm::vec2(30, 30)), (Pixel{230, 80, 80, 255})) << "the filled quarter";
    EXPECT_EQ(At(image, centre + glm::vec2(-30, 30)), (Pixel{90, 170, 90, 255})) << "the empty three quarters";
    EXPECT_EQ(At(image, centre + glm::vec2(30, -30)), (Pixel{90, 170, 90, 255}));
    EXPECT_EQ(At(image, {92, 268}), (Pixel{255, 180, 80, 255})) << "a round button: its sprite tinted";
    // Two pixels in from the box's corner, about 42 from the disc's centre and so well outside its
    // radius of 32.
    EXPECT_EQ(At(image, {62, 298}), (Pixel{90, 170, 90, 255})) << "and the disc's corner clear";
    EXPECT_EQ(back->GetComponent<UIRect>()->size, glm::vec2(64, 64)) << "at the picture's own size";

    // The title spans 30..290 by 30..170, so this strip is the top 40 pixels of it. The panel's
    // red is 250 and the coloured word's 224, so a red below 150 counts just the letters in the
    // text's own dark blue.
    int lettered = 0;
    for (int x = 30; x < 290; ++x)
        for (int y = 130; y < 170; ++y)
            if (At(image, {x, y})[0] < 150) ++lettered;
    EXPECT_GT(lettered, 300) << "dark letters on the panel's top line";
}
