#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "data/config_table_codec.h"
#include "data/table_scramble.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "support/headless_game.h"
#include "support/read_file.h"

// The clinics and the surgery floor, baked and laid out by the engine as a first visit would find them: every
// placeholder names an item record, every record's model comes out of the bake, and the floor holds enough to play.
// Set MENDWELL_PICTURES to a folder to keep the panoramas and model sheets that this draws.

namespace {

constexpr float SCREEN_HEIGHT = 10.24f;           // units
constexpr double DEPTH_PER_UNIT_UP = 0.01;        // items further up the floor band stand further back
constexpr double DEPTH_ABOVE_PARENT = 0.001;      // what sits on or hangs from an item is drawn in front of it
constexpr double MASK_STEP = 0.00001;             // the masks' distance from their model
constexpr double DEPTH_INSIDE_PARENT = 0.000005;  // what stands inside it, behind its front mask
constexpr double BACKDROP_Z = 5.0;                // where the play scene puts the map's walls
constexpr int ATTACH_PLACE = 1;                   // a link that sets its item down on a surface
constexpr int ATTACH_PLACE_POINT = 2;             // a link that hangs its item at the platform's point
constexpr float NEAR_ENOUGH = 0.02f;              // units
constexpr float LEAST_TOUCH = 0.6f;               // units a side of a touch collider
constexpr size_t LEAST_ITEMS = 40;
constexpr size_t LEAST_LOOSE = 20;
constexpr float PICTURE_PIXELS_PER_UNIT = 40.0f;
constexpr float SCREEN_PIXELS_PER_UNIT = 70.0f;  // a desktop screen's
constexpr float WIDEST_SCREEN = 20.0f / 9.0f;
constexpr float SHEET_CELL = 6.0f;  // units between models on a sheet
constexpr int SHEET_COLUMNS = 8;
constexpr float SHEET_PIXELS_PER_UNIT = 40.0f;

std::map<std::string, ItemData> ItemTable() {
    std::string file =
        test_support::ReadWholeFile(std::string(MENDWELL_RESOURCES) + "/config/" + ConfigTable::ITEM_TABLE);
    std::vector<uint8_t> bytes(file.begin(), file.end());
    TableScramble::DeEncrypt(bytes);
    std::map<std::string, ItemData> table;
    for (auto& record : ConfigTable::ReadItemTable(bytes)) table.emplace(record.id, std::move(record));
    return table;
}

void Keep(const engine::Image& image, const std::string& name) {
    const char* folder = std::getenv("MENDWELL_PICTURES");
    engine::SavePng(image, (folder ? std::string(folder) + "/" : testing::TempDir()) + name);
}

struct Place {
    int map;
    float width;   // units
    float firstX;  // the camera's x on a first visit
};

struct Counts {
    size_t items = 0;
    size_t loose = 0;
    std::set<std::string> models;
};

class FloorsDrawn : public testing::TestWithParam<Place> {
protected:
    // Puts the model of a placeholder where it stands, then whatever it carries, each one a little nearer.
    void Stand(engine::Node* placeholder, const std::string& id, double z, Counts& counts) {
        auto found = table.find(id);
        ASSERT_NE(found, table.end()) << "placeholder " << id << " names no item record";
        const ItemData& record = found->second;
        auto model = engine::Resources::Get().Load<engine::ModelResource>("prefabs/model/" + record.model);
        ASSERT_TRUE(model) << id << ": model " << record.model;
        glm::vec3 at = placeholder->Position();
        engine::Node* copy = model->Instantiate(nullptr);
        copy->SetPosition(glm::vec2(at.x, at.y));
        copy->SetWorldZ(z);
        copy->SetLocalScale(glm::vec2(record.scale));
        // As the item base does when it starts: the front mask just nearer than the model, the back mask just farther.
        if (engine::Node* front = copy->Find("Model/Front")) front->SetLocalZ(-MASK_STEP);
        if (engine::Node* back = copy->Find("Model/Back")) back->SetLocalZ(MASK_STEP);
        placed.push_back(copy);
        // A finger must be able to find it, however small it is drawn.
        if (auto* touch = copy->Find("Model")->GetComponent<engine::Collider>()) {
            EXPECT_GE(touch->size.x, LEAST_TOUCH) << id;
            EXPECT_GE(touch->size.y, LEAST_TOUCH) << id;
        }
        ++counts.items;
        if (record.canDrag) ++counts.loose;
        counts.models.insert(record.model);
        for (engine::Node* link : placeholder->Children()) {
            std::string name = link->Name();
            size_t comma = name.find(',');
            ASSERT_NE(comma, std::string::npos) << id << " carries " << name << ", which is no link";
            ASSERT_EQ(std::count(name.begin(), name.end(), ','), 2) << name;
            std::string depth = name.substr(comma + 1, name.rfind(',') - comma - 1);
            int attach = std::stoi(name.substr(name.rfind(',') + 1));
            glm::vec2 where(link->Position());
            if (attach == ATTACH_PLACE) {
                EXPECT_TRUE(OnSurface(copy, where)) << name << " does not stand on a surface of " << id;
            }
            if (attach == ATTACH_PLACE_POINT) {
                engine::Node* point = copy->Find("Model/Platform/Point");
                ASSERT_NE(point, nullptr) << id << " has no Platform/Point for " << name;
                EXPECT_LT(glm::length(glm::vec2(point->Position()) - where), NEAR_ENOUGH)
                    << name << " hangs off its point";
            }
            bool inside = depth == "behind" || depth == "back";
            Stand(link, name.substr(0, comma), z - (inside ? DEPTH_INSIDE_PARENT : DEPTH_ABOVE_PARENT), counts);
        }
    }

    // Whether a point lies inside one of the surface colliders below the item's platform check areas.
    static bool OnSurface(engine::Node* item, glm::vec2 world) {
        for (engine::Node* area : item->Find("Model")->Children()) {
            if (!area->Name().starts_with("Platform")) continue;
            for (engine::Node* surface : area->Children()) {
                auto* box = surface->GetComponent<engine::Collider>();
                if (!box) continue;
                glm::vec2 local = surface->InverseTransformPoint(world) - box->offset;
                if (std::abs(local.x) <= box->size.x / 2 && std::abs(local.y) <= box->size.y / 2) return true;
            }
        }
        return false;
    }

    std::map<std::string, ItemData> table = ItemTable();
    std::vector<engine::Node*> placed;  // the copies standing in the map, owned by the scene
};

}  // namespace

TEST_P(FloorsDrawn, EveryPlaceholderStandsAsItsItemOverTheWholeFloor) {
    const Place place = GetParam();
    GameApp app(test_support::HeadlessGame());
    auto* graphics = app.GetGraphics();
    ASSERT_NE(graphics, nullptr);
    auto map = engine::Resources::Get().Load<engine::ModelResource>("prefabs/map/map" + std::to_string(place.map));
    ASSERT_TRUE(map);
    engine::Node* root = map->Instantiate(nullptr);
    if (engine::Node* texture = root->Find("SceneLayer/Texture")) texture->SetWorldZ(BACKDROP_Z);
    for (const char* path :
         {"SceneLayer/Item", "SceneLayer/Border", "SceneLayer/Audio", "SceneLayer/Texture", "DistLayer/Item", "Ground"})
        ASSERT_NE(root->Find(path), nullptr) << path;
    EXPECT_NEAR(root->Find("SceneLayer/Border")->Position().x, place.width, 1e-3f);
    engine::Node* floor = root->Find("Ground")->Child(0);
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->Name().ends_with("_LR")) << floor->Name();
    auto* ground = floor->GetComponent<engine::Collider>();
    ASSERT_NE(ground, nullptr);
    EXPECT_NEAR(ground->size.x, place.width, 1e-3f);

    Counts counts;
    engine::Node* items = root->Find("SceneLayer/Item");
    for (engine::Node* placeholder : items->Children())
        Stand(placeholder, placeholder->Name(), placeholder->Position().y * DEPTH_PER_UNIT_UP, counts);
    items->SetActive(false);
    EXPECT_GE(counts.items, LEAST_ITEMS);
    EXPECT_GE(counts.loose, LEAST_LOOSE);
    std::cout << "map " << place.map << ": " << counts.items << " items, " << counts.loose << " loose, "
              << counts.models.size() << " drawings\n";

    app.Frame(1.0 / 60.0);
    Keep(graphics->Panorama({0.0f, 0.0f}, {place.width, SCREEN_HEIGHT}, PICTURE_PIXELS_PER_UNIT),
         "map" + std::to_string(place.map) + "_panorama.png");
    const float wide = SCREEN_HEIGHT * WIDEST_SCREEN;
    Keep(graphics->Panorama({place.firstX - wide / 2, 0.0f}, {wide, SCREEN_HEIGHT}, SCREEN_PIXELS_PER_UNIT),
         "map" + std::to_string(place.map) + "_first_view.png");

    // A sheet of every drawing of the place, each on its own, in name order.
    root->SetActive(false);
    for (engine::Node* copy : placed) copy->SetActive(false);
    int cell = 0;
    for (const std::string& name : counts.models) {
        auto model = engine::Resources::Get().Load<engine::ModelResource>("prefabs/model/" + name);
        engine::Node* copy = model->Instantiate(nullptr);
        int column = cell % SHEET_COLUMNS, row = cell / SHEET_COLUMNS;
        copy->SetPosition(glm::vec3((column + 0.5f) * SHEET_CELL, -(row + 1) * SHEET_CELL, 0));
        ++cell;
    }
    app.Frame(1.0 / 60.0);
    int rows = (cell + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    Keep(graphics->Panorama({0.0f, -rows * SHEET_CELL - 0.5f}, {SHEET_COLUMNS * SHEET_CELL, rows * SHEET_CELL},
                            SHEET_PIXELS_PER_UNIT),
         "map" + std::to_string(place.map) + "_sheet.png");
}

INSTANTIATE_TEST_SUITE_P(ClinicsAndSurgery, FloorsDrawn,
                         testing::Values(Place{2, 56.0f, 25.2f}, Place{3, 52.0f, 30.3f}),
                         [](const testing::TestParamInfo<Place>& param) {
                             return "Map" + std::to_string(param.param.map);
                         });
