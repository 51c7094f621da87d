/*
 * Drops items on the floor, a shelf, a hanger and water, and checks where each one comes to rest
 * and which item becomes its parent. The ItemScene fixture builds the items and its Drop carries,
 * releases and settles them, after which a test reads position and ParentItem. A null parent
 * together with y 0 means that the item ended on the floor. The place type test does no dragging
 * and asks CanPlaceItem directly.
 */
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/item_type_const.h"
#include "item_scene.h"

namespace {

using ItemPlace = ItemScene;

TEST_F(ItemPlace, AnItemHangingOverTheEndOfTheFloorIsMovedBackOntoIt) {
    // The floor ends at x -20; a 1.0 wide item let go at -19.7 would hang 0.2 over it.
    BaseItem* box = Make(Config("box"), {-15, 0}, {1.0f, 0.6f});
    Drop(box, {-19.7f, 1.0f});
    EXPECT_NEAR(Where(box).x, -19.5f, 1e-4f);
    EXPECT_NEAR(Where(box).y, 0.0f, 1e-4f);
}

TEST_F(ItemPlace, AShelfTakesWhatFitsOnItsSurfaceAndWhatIsWiderFallsOnThrough) {
    struct Case {
        float width;
        bool onShelf;
    };
    for (Case c : {Case{0.8f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.width);
        BaseItem* shelf = MakeShelf(ShelfConfig("shelf"), {8, 0}, 1.0f, 1.8f);
        BaseItem* tray = Make(Config("tray"), {2, 0}, {c.width, 0.3f});
        Drop(tray, {8, 2.2f});
        EXPECT_EQ(tray->ParentItem(), c.onShelf ? shelf : nullptr);
        EXPECT_NEAR(Where(tray).y, c.onShelf ? 1.8f : 0.0f, 1e-4f);
        EXPECT_NEAR(Where(tray).x, 8.0f, 1e-4f);
        // Both go before the next case, whose shelf is built on the same spot.
        for (BaseItem* item : {shelf, tray}) RemoveItem(item, true);
        Frames(1);
    }
}

TEST_F(ItemPlace, AHangerPointTakesOneCoatWhichHangsBelowThePoint) {
    auto config = ShelfConfig("hanger");
    config->type = ItemTypeConst::HANGER;
    config->placeAttachType = GameConst::ATTACH_TYPE_POINT;
    config->placeSortType = static_cast<int>(DepthType::Front);
    BaseItem* hanger = MakeShelf(config, {6, 0}, 1.0f, 2.5f);
    // The platform lies 2.5 above the hanger's foot and the point 0.4 above the platform, so the
    // point is at y 2.9.
    engine::Node* point = AddAnchor(hanger, "Platform/Point", {0, 0.4f});
    BaseItem* coat = Make(Config("coat"), {0, 0}, {0.8f, 0.8f});
    BaseItem* scarf = Make(Config("scarf"), {2, 0}, {0.8f, 0.4f});
    Drop(coat, {6, 2.6f});
    // The scarf is let go at the same place, but the coat already holds the point, so the scarf
    // ends on the floor.
    Drop(scarf, {6, 2.6f});
    EXPECT_EQ(coat->ParentItem(), hanger);
    EXPECT_EQ(coat->GetAttachType(), BaseItem::AttachType::PlacePoint);
    EXPECT_NEAR(Where(coat).y, point->Position().y + BaseItem::COAT_HANGER_Y, 1e-4f);
    EXPECT_NEAR(Where(coat).x, 6.0f, 1e-4f);
    EXPECT_EQ(scarf->ParentItem(), nullptr);
    EXPECT_NEAR(Where(scarf).y, 0.0f, 1e-4f);
}

TEST_F(ItemPlace, PlatformsAcceptByPlaceType) {
    struct Case {
        std::vector<int32_t> accepts;
        bool cupTaken;
    };
    BaseItem* cup = Make(Config("cup"), {0, 0});
    // The cup has place type 1 from Config: a list with 0 takes it, a list with 1 names it, and 3
    // and 5 leave it out.
    for (const Case& c : {Case{{0}, true}, Case{{1}, true}, Case{{3, 5}, false}}) {
        auto config = ShelfConfig("tray");
        config->canPlaceTypes = c.accepts;
        BaseItem* tray = Make(config, {4, 0});
        EXPECT_EQ(tray->CanPlaceItem(cup), c.cupTaken) << c.accepts.front();
    }
    // An item whose own place type is 0 is refused even by a list that holds 0.
    auto flat = Config("flat", [](ItemData& d) { d.placeType = 0; });
    EXPECT_FALSE(Make(ShelfConfig("any"), {4, 0})->CanPlaceItem(Make(flat, {1, 0})));
}

}  // namespace

namespace {

/// Water whose surface lies `top` above its foot: what it takes floats in it.
struct Pond : BaseItem {
    float surface = 0;
    float GetCheckPlaceY() override { return surface - 1.0f; }
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override {
        // The item is put in water only after the base class has accepted it, so a refused item is
        // left as it was.
        if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
        item->InWater(true, surface);
        return true;
    }
};

TEST_F(ItemPlace, WhatFallsIntoWaterBobsAtItsFloatLine) {
    struct Case {
        int floatType;
        float depthShare;  // of the item's height below the surface
    };
    for (Case c : {Case{GameConst::FLOAT_IN_WATER, 0.4f}, Case{GameConst::FLOAT_UNDER_WATER, 1.1f}}) {
        SCOPED_TRACE(c.floatType);
        auto water = ShelfConfig("pond");
        water->scriptType = ItemScriptTypeConst::WATER;
        auto* pond = MakeShelf<Pond>(water, {-8, 0}, 4.0f, 1.0f);
        // Must be set before the drop, because AttachItem passes this height on. The pond's foot
        // is at y 0, so 1.0 is also the world height of the surface.
        pond->surface = 1.0f;
        BaseItem* duck = Make(Config("duck", [&](ItemData& d) { d.floatType = static_cast<uint8_t>(c.floatType); }),
                              {0, 0}, {0.6f, 0.5f});
        Drop(duck, {-8, 1.6f});
        ASSERT_EQ(duck->ParentItem(), pond);
        EXPECT_TRUE(duck->InWaterNow());
        // The duck is 0.5 high. With share 0.4 its foot rests at 1.0 - 0.2 = 0.8 and swings from
        // 0.75 to 0.85; with share 1.1 it rests at 0.45, so its top at 0.95 stays under the
        // surface.
        float line = 1.0f - 0.5f * c.depthShare;
        float range = 0.5f * 0.1f;
        float low = 100, high = -100;
        // The run has to cover a whole swing, or low and high would stop short of the two ends
        // checked below.
        for (int frame = 0; frame < 400; ++frame) {
            Frames(1);
            low = std::min(low, Where(duck).y);
            high = std::max(high, Where(duck).y);
        }
        EXPECT_NEAR(low, line - range, 0.005f);
        EXPECT_NEAR(high, line + range, 0.005f);
        for (BaseItem* item : {static_cast<BaseItem*>(pond), duck}) RemoveItem(item, true);
        Frames(1);
    }
}

}  // namespace
