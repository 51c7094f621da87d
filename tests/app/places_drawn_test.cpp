#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_app.h"
#include "data/scene_model.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "framework/consts/item_script_type_const.h"
#include "support/headless_game.h"

// The entrance hall and the park as their templates lay them out: every placeholder names a configured item whose
// drawing is baked, the ground spans the map, and the engine draws the whole place, screen by screen.
namespace {

constexpr float SCREEN_HEIGHT = 10.24f;  // units
constexpr float SCREEN_WIDTH = 16.0f / 9.0f * SCREEN_HEIGHT;
constexpr float FLOOR_TOP = 2.5f;              // the floor band's far edge, units above the map's foot
constexpr float DEPTH_PER_UNIT = 0.01f;        // items further up the floor stand further back
constexpr float ON_PLATFORM_NEARER = 0.0005f;  // what stands on a platform is drawn just in front of it
constexpr float BACKDROP_Z = 5.0f;

std::string IdOf(const std::string& placeholderName) {
    return placeholderName.substr(0, placeholderName.find(','));
}

struct Placed {
    std::string id;
    glm::vec2 at;
    const Placed* parent;
};

void Collect(const engine::Node* root, glm::vec2 origin, const Placed* parent, std::vector<Placed>& out) {
    for (const engine::Node* child : root->Children()) {
        glm::vec2 at = origin + glm::vec2(child->LocalPosition());
        out.push_back({IdOf(child->Name()), at, parent});
        Collect(child, at, &out.back(), out);
    }
}

// The surfaces of an item's platforms, as world boxes (centre, size).
std::vector<std::pair<glm::vec2, glm::vec2>> Surfaces(engine::Node* item) {
    std::vector<std::pair<glm::vec2, glm::vec2>> boxes;
    engine::Node* model = item->Find("Model");
    if (!model) return boxes;
    for (engine::Node* platform : model->Children()) {
        if (platform->Name().rfind("Platform", 0) != 0) continue;
        for (engine::Node* surface : platform->Children())
            if (auto* box = surface->GetComponent<engine::Collider>())
                boxes.emplace_back(surface->TransformPoint(box->offset), box->size * surface->LossyScale());
    }
    return boxes;
}

class PlacesDrawn : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        app = std::make_unique<GameApp>(test_support::HeadlessGame());
        auto& resources = engine::Resources::Get();
        for (const char* table : {"item", "compose"}) {
            auto bytes = resources.Load<engine::BytesResource>(std::string("config/") + table);
            ASSERT_TRUE(bytes) << table;
            ASSERT_TRUE(model.ParserConfig(std::string(table) + ".bytes", bytes->bytes));
        }
    }

    engine::Node* Instantiate(const std::string& path) {
        auto templ = engine::Resources::Get().Load<engine::ModelResource>(path);
        return templ ? templ->Instantiate(nullptr) : nullptr;
    }

    std::unique_ptr<GameApp> app;
    SceneModel model;
};

TEST_P(PlacesDrawn, EveryPlaceholderIsADrawnItemAndThePlaceComesOutWhole) {
    const int mapId = GetParam();
    auto* graphics = app->GetGraphics();
    ASSERT_NE(graphics, nullptr);
    engine::Node* map = Instantiate("prefabs/map/map" + std::to_string(mapId));
    ASSERT_NE(map, nullptr);
    map->Find("SceneLayer/Texture")->SetPosition(glm::vec3(0.0f, 0.0f, BACKDROP_Z));

    // The ground reaches from the left end to the right scroll limit, and keeps items from hanging over either end.
    engine::Node* border = map->Find("SceneLayer/Border");
    ASSERT_NE(border, nullptr);
    const float width = border->Position().x;
    engine::Node* ground = map->Find("Ground");
    ASSERT_NE(ground, nullptr);
    ASSERT_EQ(ground->ChildCount(), 1u);
    engine::Node* floor = ground->Child(0);
    EXPECT_TRUE(floor->Name().ends_with("_LR")) << floor->Name();
    auto* floorBox = floor->GetComponent<engine::Collider>();
    ASSERT_NE(floorBox, nullptr);
    EXPECT_NEAR(floorBox->offset.x - floorBox->size.x / 2, 0.0f, 1e-3f);
    EXPECT_NEAR(floorBox->offset.x + floorBox->size.x / 2, width, 1e-3f);

    std::vector<Placed> placed;
    placed.reserve(256);  // links point into the list
    Collect(map->Find("SceneLayer/Item"), {0.0f, 0.0f}, nullptr, placed);
    const size_t inMap = placed.size();
    for (size_t i = 0; i < inMap; ++i) {
        auto data = model.GetItemData(placed[i].id);
        if (data && data->scriptType == 153) {
            engine::Node* load = Instantiate("prefabs/map/ambulance");
            ASSERT_NE(load, nullptr);
            Collect(load, placed[i].at, &placed[i], placed);
        }
    }
    EXPECT_GE(inMap, 40u);

    std::vector<std::pair<engine::Node*, const Placed*>> items;
    int loose = 0;
    for (const Placed& p : placed) {
        auto data = model.GetItemData(p.id);
        ASSERT_TRUE(data) << p.id << " has no record";
        engine::Node* item = Instantiate("prefabs/model/" + data->model);
        ASSERT_NE(item, nullptr) << p.id << ": no drawing " << data->model;
        std::vector<engine::SpriteRenderer*> sprites;
        item->GetComponentsInChildren(sprites, true);
        // A character's model is only its part tree: its looks are copied from the character template at build.
        if (data->scriptType != ItemScriptTypeConst::CHARACTER) {
            EXPECT_FALSE(sprites.empty()) << p.id;
        }
        ASSERT_NE(item->Find("Model"), nullptr) << p.id;
        EXPECT_NE(item->Find("Model")->GetComponent<engine::Collider>(), nullptr) << p.id << " cannot be touched";
        if (data->canDrag && (data->canHold || data->canPutHead || data->canPutFace || data->canEat)) ++loose;
        items.emplace_back(item, &p);
    }
    EXPECT_GE(loose, 20);

    // Each item stands at its place; what stands on a platform is drawn in front of it, and whatever is above the
    // floor band either stands on a platform, hangs from its parent or is not set down at all (a wall fitting).
    std::vector<float> depth(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const Placed& p = *items[i].second;
        depth[i] = p.at.y * DEPTH_PER_UNIT;
        items[i].first->SetPosition(glm::vec3(p.at, depth[i]));
    }
    for (size_t i = 0; i < items.size(); ++i) {
        const Placed& p = *items[i].second;
        bool onPlatform = p.parent != nullptr;
        for (size_t j = 0; j < items.size() && !onPlatform; ++j) {
            if (j == i) continue;
            for (auto [centre, size] : Surfaces(items[j].first)) {
                glm::vec2 d = glm::abs(p.at - centre);
                if (d.x <= size.x / 2 && d.y <= size.y / 2) {
                    onPlatform = true;
                    depth[i] = depth[j] - ON_PLATFORM_NEARER;
                    break;
                }
            }
        }
        for (size_t j = 0; j < items.size() && p.parent; ++j)
            if (items[j].second == p.parent) depth[i] = depth[j] - ON_PLATFORM_NEARER;
        auto data = model.GetItemData(p.id);
        if (p.at.y > FLOOR_TOP && data->placeType != 0) {
            EXPECT_TRUE(onPlatform) << p.id << " floats above the floor on no platform";
        }
        items[i].first->SetWorldZ(depth[i]);
    }

    // Screen by screen, the place is drawn and never black.
    for (int shot = 0; shot * SCREEN_WIDTH < width; ++shot) {
        float left = std::min(shot * SCREEN_WIDTH, width - SCREEN_WIDTH);
        graphics->camera.centre = {left + SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2};
        app->Frame(1.0 / 60.0);
        engine::Image image = app->Shot();
        ASSERT_FALSE(image.Empty());
        auto sky = image.At(image.width / 2, 20);
        EXPECT_GT(sky[0] + sky[1] + sky[2], 500) << "screen " << shot;
        engine::SavePng(image,
                        testing::TempDir() + "place_map" + std::to_string(mapId) + "_" + std::to_string(shot) + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PlacesDrawn, testing::Values(1, 4, 5, 6));

}  // namespace
