#include <gtest/gtest.h>

#include "app/game_app.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "support/headless_game.h"

namespace {

struct Placed {
    const char* path;
    glm::vec2 at;
    float z;
};

}  // namespace

// The examples of the drawing guide, baked and drawn by the engine as one screen of a ward.
TEST(ExamplesDrawn, TheWardOfTheDrawingGuideComesOutOfTheBakeWhole) {
    GameApp app(test_support::HeadlessGame());
    auto* graphics = app.GetGraphics();
    ASSERT_NE(graphics, nullptr);
    auto& resources = engine::Resources::Get();
    const Placed placed[] = {
        {"prefabs/map/room", {0.0f, 0.0f}, 5.0f},       {"prefabs/model/bed", {4.6f, 0.9f}, 0.0f},
        {"prefabs/model/cabinet", {11.8f, 1.3f}, 0.1f}, {"prefabs/model/monitor", {1.0f, 1.1f}, 0.1f},
        {"prefabs/model/cup", {7.3f, 4.6f}, -0.1f},     {"prefabs/model/teddy", {12.2f, 0.4f}, -0.2f}};
    for (const Placed& p : placed) {
        auto model = resources.Load<engine::ModelResource>(p.path);
        ASSERT_TRUE(model) << p.path;
        engine::Node* copy = model->Instantiate(nullptr);
        copy->SetPosition(glm::vec3(p.at.x, p.at.y, p.z));
        std::vector<engine::SpriteRenderer*> sprites;
        copy->GetComponentsInChildren(sprites, true);
        EXPECT_FALSE(sprites.empty()) << p.path;
        for (auto* sprite : sprites) EXPECT_TRUE(sprite->sprite) << p.path << " has a sprite without its page";
    }
    // The bed's platform and its surface come with it, ready for the drop rules.
    engine::Node* bed = engine::Node::FindInScene("bed");
    ASSERT_NE(bed, nullptr);
    ASSERT_NE(bed->Find("Model/Platform/Area"), nullptr);
    auto* surface = bed->Find("Model/Platform/Area")->GetComponent<engine::Collider>();
    ASSERT_NE(surface, nullptr);
    EXPECT_NEAR(surface->size.x, 3.4f, 1e-4f);
    EXPECT_NE(bed->Find("Model")->GetComponent<engine::Collider>(), nullptr);
    graphics->camera.centre = {16.0f / 9.0f * 5.12f, 5.12f};
    app.Frame(1.0 / 60.0);
    engine::Image image = app.Shot();
    ASSERT_FALSE(image.Empty());
    // The wall is pale and warm, never black: the room fills the screen behind the furniture.
    auto wall = image.At(640, 100);
    EXPECT_GT(wall[0] + wall[1] + wall[2], 600);
    engine::SavePng(image, testing::TempDir() + "examples_ward.png");
}
