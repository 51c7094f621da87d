/*
 * Loads small hand-written drawings through the resource system and checks when their pages become
 * textures and how sprite sizes are worked out. Each test writes PNG pages and a JSON description
 * to a temporary folder, registers the model reader with the fixture's display and loads the model
 * by its path. Texture memory is followed through a global byte count, so the tests compare it
 * with a value taken beforehand.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "render_fixture.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int PAGE_SIDE = 8;

/// A page of one flat colour.
void WritePage(const fs::path& file, uint8_t red, uint8_t green, uint8_t blue) {
    // RGBA32 means red, green, blue, alpha in byte order on any host, four bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, PAGE_SIDE, PAGE_SIDE, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, red, green, blue, 255));
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

// Builds the JSON of one node by joining text. The children and sprite arguments go in unescaped,
// so they have to be valid JSON pieces already. The default sprite is 8 pixels wide, which at 100
// pixels per unit makes the size 0.08.
std::string Node(const std::string& name, bool active, int page, const std::string& children = "[]",
                 const std::string& sprite = R"("rect":[0,0,8,8],"pivot":[0,8],"size":[0.08,0.08])") {
    return R"({"name":")" + name + R"(","position":[0,0,0],"rotation":0,"scale":[1,1],"active":)" +
           (active ? "true" : "false") + R"(,"sprite":{"page":)" + std::to_string(page) + "," + sprite +
           R"(,"material":"plain"},"colliders":[],"frames":null,)" + R"("properties":{},"children":)" + children + "}";
}

}  // namespace

// A drawing's boards that only show once the game turns them on (one game of several at a time) cost nothing until
// then; the pages of what shows from the start are on the device as soon as the drawing is read.
TEST_F(RenderTest, APageThatOnlyHiddenNodesShowIsReadWhenFirstDrawn) {
    test_support::TempFolder temp;
    const fs::path& folder = temp.Path();
    fs::create_directories(folder / "prefabs/model");
    WritePage(folder / "prefabs/model/toy.png", 255, 0, 0);
    WritePage(folder / "prefabs/model/toy.2.png", 0, 0, 255);
    // The root shows page 0 from the start. Its child Board is inactive and the only one to use
    // page 1.
    std::ofstream(folder / "prefabs/model/toy.json")
        << R"({"format":1,"path":"prefabs/model/toy","pixelsPerUnit":100,"pages":[)"
        << R"({"file":"toy.png","width":8,"height":8},{"file":"toy.2.png","width":8,"height":8}],"root":)"
        << Node("toy", true, 0, "[" + Node("Board", false, 1) + "]") << "}";

    engine::Engine engine{engine::EngineConfig{}};
    auto* resources = engine.AddService(std::make_unique<engine::Resources>(folder.string()));
    engine::RegisterModelReader(*resources, *display);
    // Measured after the engine is set up and before the load, so textures that exist already do
    // not count.
    size_t before = engine::Texture::LiveBytes();
    auto model = resources->Load<engine::ModelResource>("prefabs/model/toy");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->pages.size(), 2u);
    ASSERT_TRUE(model->pages[0] && model->pages[1]);
    EXPECT_TRUE(model->pages[0]->Made());
    EXPECT_FALSE(model->pages[1]->Made());
    // Only the first page is on the device: 8 by 8 pixels at 4 bytes each, 256 bytes.
    EXPECT_EQ(engine::Texture::LiveBytes() - before, size_t{PAGE_SIDE} * PAGE_SIDE * 4);

    engine::Quad quad = ScreenBox(0, 0, WIDTH, HEIGHT, engine::WHITE, 0);
    // Drawing with the page is enough to have it made; no node has to be switched on. The quad
    // holds a bare pointer, so the model has to stay loaded until Draw has run.
    quad.texture = model->pages[1].get();
    list.Add(quad);
    EXPECT_EQ(Draw().At(WIDTH / 2, HEIGHT / 2), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_TRUE(model->pages[1]->Made());
    // Both pages now count, 512 bytes together, and the first was not made a second time.
    EXPECT_EQ(engine::Texture::LiveBytes() - before, 2 * size_t{PAGE_SIDE} * PAGE_SIDE * 4);

    // The test's own reference has to go first, or the model would still be in use when the unused
    // ones are dropped.
    model.reset();
    resources->UnloadUnused();
    EXPECT_EQ(engine::Texture::LiveBytes(), before);
}

// A soft drawing baked at half the pixels of its template is as large and sits where the sharp one would.
TEST_F(RenderTest, ASpriteDrawnCoarserKeepsItsSizeAndPivotInUnits) {
    test_support::TempFolder temp;
    const fs::path& folder = temp.Path();
    fs::create_directories(folder / "prefabs/model");
    WritePage(folder / "prefabs/model/toy.png", 255, 0, 0);
    // The same picture described twice: sharp at the drawing's 100 pixels per unit, soft with half
    // the pixels and its own value of 50. Both state the same size in units.
    const std::string sharp = R"("rect":[0,0,8,8],"pivot":[2,6],"size":[0.08,0.08])";
    const std::string soft = R"("rect":[0,0,4,4],"pivot":[1,3],"size":[0.08,0.08],"pixelsPerUnit":50)";
    std::ofstream(folder / "prefabs/model/toy.json")
        << R"({"format":1,"path":"prefabs/model/toy","pixelsPerUnit":100,"pages":[)"
        << R"({"file":"toy.png","width":8,"height":8}],"root":)"
        << Node("toy", true, 0, "[" + Node("Soft", true, 0, "[]", soft) + "]", sharp) << "}";

    engine::Engine engine{engine::EngineConfig{}};
    auto* resources = engine.AddService(std::make_unique<engine::Resources>(folder.string()));
    engine::RegisterModelReader(*resources, *display);
    auto model = resources->Load<engine::ModelResource>("prefabs/model/toy");
    ASSERT_TRUE(model);
    auto spriteOf = [](engine::Node* node) { return node->GetComponent<engine::SpriteRenderer>()->sprite; };
    engine::SpritePtr sharpSprite = spriteOf(model->Template());
    // Soft is the root's only child, hence index 0.
    engine::SpritePtr softSprite = spriteOf(model->Template()->Child(0));
    ASSERT_TRUE(sharpSprite && softSprite);
    EXPECT_FLOAT_EQ(softSprite->size.x, sharpSprite->size.x);
    // The pixel pivot is divided by the sprite's own resolution: 1 / 50 for the soft one, 2 / 100
    // for the sharp one. With the drawing's 100 the soft one would come out at 0.01.
    EXPECT_FLOAT_EQ(softSprite->pivot.x, 0.02f);
    // Pixels count down from the top and units up from the bottom, so y is (4 - 3) / 50 here and
    // (8 - 6) / 100 for the sharp sprite, 0.02 both times.
    EXPECT_FLOAT_EQ(softSprite->pivot.y, 0.02f);
    EXPECT_FLOAT_EQ(sharpSprite->pivot.x, softSprite->pivot.x);
    EXPECT_FLOAT_EQ(sharpSprite->pivot.y, softSprite->pivot.y);
    EXPECT_EQ(softSprite->rect.w, 4);  // half the pixels across
}
