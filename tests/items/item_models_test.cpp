// The item base over the baked drawings of the game's own content.
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/sprite_list.h"
#include "engine/render/sprite_renderer.h"
#include "item_scene.h"

namespace {

using ItemModels = ItemScene;

std::shared_ptr<ItemData> MedicineCabinet() {
    return ItemScene::Config("medicine_cabinet", [](ItemData& c) {
        c.model = "cabinet";
        c.canDrag = false;
        c.canTouch = true;
        c.placeType = 0;
        c.canPlaceTypes = std::vector<int32_t>{1};
        c.placeAmount = 6;
        // In front of the drawing's inside and behind its door, which the depth sort keeps in front of them.
        c.placeSortType = static_cast<int>(DepthType::Ahead);
    });
}

std::shared_ptr<ItemData> Cup() {
    return ItemScene::Config("cup_milk", [](ItemData& c) {
        c.model = "cup";
        c.canHold = true;
        c.holdAngle = 10;
    });
}

TEST_F(ItemModels, CupsLetGoInsideTheCabinetStandOnTheShelfBelowThem) {
    engine::Node* room = Copy("prefabs/map/room", {0, 0});
    ASSERT_NE(room, nullptr);
    room->SetWorldZ(5.0);
    auto* cabinet = MakeModel(MedicineCabinet(), {6, 0});
    ASSERT_NE(cabinet, nullptr);
    ASSERT_EQ(cabinet->Platforms().size(), 1u);
    auto* upper = MakeModel(Cup(), {2, 0});
    auto* lower = MakeModel(Cup(), {3, 0});
    auto* floorCup = MakeModel(Cup(), {4, 0});
    ASSERT_TRUE(upper && lower && floorCup);

    Drop(upper, {6.3f, 1.9f});
    Drop(lower, {5.7f, 0.8f});
    Drop(floorCup, {9.0f, 1.0f});
    auto shelfTop = [&](const char* shelf) {
        engine::Collider* c =
            cabinet->Model()->Find(std::string("Platform/") + shelf)->GetComponent<engine::Collider>();
        return c->WorldCentre().y + c->size.y / 2;
    };
    EXPECT_EQ(upper->ParentItem(), cabinet);
    EXPECT_NEAR(Where(upper).y, shelfTop("Upper"), 1e-3f);
    EXPECT_EQ(lower->ParentItem(), cabinet);
    EXPECT_NEAR(Where(lower).y, shelfTop("Lower"), 1e-3f);
    EXPECT_EQ(floorCup->ParentItem(), nullptr);
    EXPECT_NEAR(Where(floorCup).y, 0.0f, 1e-3f);
    // Inside: in front of the cabinet's inside and behind its door.
    EXPECT_LT(Z(upper), Z(cabinet));
    engine::Node* door = cabinet->Model()->Find("Front");
    EXPECT_LT(door->WorldZ(), Z(upper));
    EXPECT_LT(door->WorldZ(), Z(lower));

    // Opened as the cabinet's own kind opens it on a tap, so that the picture shows what is inside.
    auto* look = door->GetComponent<engine::SpriteRenderer>();
    auto* looks = door->GetComponent<engine::SpriteList>();
    ASSERT_TRUE(look && looks && looks->Find("open"));
    look->sprite = looks->Find("open");
    if (engine::Graphics* graphics = app.GetGraphics()) {
        graphics->camera.centre = {16.0f / 9.0f * 5.12f, 5.12f};
        app.Frame(FRAME);
        engine::Image image = app.Shot();
        ASSERT_FALSE(image.Empty());
        engine::SavePng(image, testing::TempDir() + "items_cabinet.png");
    }
}

}  // namespace
