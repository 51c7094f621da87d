/*
 * Builds kitchen and play-corner items in a test scene on models without the doors, smoke, covers
 * or hooks that their kinds look for, then drives them by direct calls instead of a finger.
 * MakeBare makes the item under test and Burnable the food for it. Missing parts are recognised by
 * their names in the log, and state is read through getters and PackedState. The last test turns
 * from missing parts to the burners' own rules: what they refuse, and how they cool when their
 * food is removed.
 */
#include "../items/item_scene.h"
#include "data/archive_object.h"
#include "engine/log.h"
#include "framework/consts/attribute_name.h"
#include "kinds/unselected/kitchen/break_maker_item.h"
#include "kinds/unselected/kitchen/burn_item.h"
#include "kinds/unselected/kitchen/cat_machine_item.h"
#include "kinds/unselected/kitchen/grill_item.h"
#include "kinds/unselected/kitchen/ice_cream_item.h"
#include "kinds/unselected/kitchen/oven_item.h"
#include "kinds/unselected/kitchen/popcorn_cup_item.h"
#include "kinds/unselected/kitchen/refrigerator_item.h"
#include "kinds/unselected/small/effect_item.h"
#include "kinds/unselected/small/jewelry_holder_item.h"
#include "kinds/unselected/small/photo_item.h"
#include "kinds/unselected/small/umberlla_item.h"

// The kitchen and play-corner kinds on a model that has none of the parts they look for: each says which part is
// missing, goes on working as far as it can, and keeps its state.
namespace {

struct KitchenBareModels : ItemScene {
    // The tests go on asking Logged for messages after this, so quiet must not keep them from
    // being recorded.
    KitchenBareModels() { engine::Log::SetQuiet(true); }
    // An effect name gives the kind a reason to look for its effect node; left empty, the item is
    // configured without one.
    template <typename Kind>
    Kind* MakeBare(const std::string& id, const std::string& effect = "") {
        return Make<Kind>(Config(id, [&](ItemData& c) { c.effect = effect; }), {0, 0});
    }
    // Each call makes a new piece under the same id, so tests must tell the pieces apart by
    // pointer and not by id.
    BaseItem* Burnable() {
        return Make(Config("bare_toast",
                           [](ItemData& c) {
                               c.canBurn = true;
                               c.placeType = 1;
                           }),
                    {4, 0});
    }
    TouchEventData touch;
};

}  // namespace

TEST_F(KitchenBareModels, MachinesWithoutTheirPartsSayWhatIsMissingAndStillRun) {
    auto* fridge = MakeBare<RefrigeratorItem>("bare_fridge");
    ASSERT_NE(fridge, nullptr);
    EXPECT_TRUE(Logged("LeftDoor"));
    fridge->QuicklyTouch(touch);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::Close) << "no door to open";
    // A touch cannot open a fridge without doors, so the state is set directly to show that it is
    // still packed, here as 1.
    fridge->SetState(RefrigeratorItem::State::LeftOpen);
    EXPECT_EQ(PackedState(fridge), 1);

    // The oven is given a smoke effect but has no node to hang it on: baking must start all the
    // same, with Smoke() left null.
    auto* oven = MakeBare<OvenItem>("bare_oven", "kitchen_smoke");
    ASSERT_TRUE(oven->AttachItem(Burnable(), DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(oven->IsBaking());
    EXPECT_EQ(oven->Smoke(), nullptr);
    EXPECT_TRUE(Logged("Efc"));

    auto* toaster = MakeBare<BreakMakerItem>("bare_toaster", "kitchen_smoke");
    ASSERT_TRUE(toaster->AttachItem(Burnable(), DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_TRUE(Logged("Efc"));
    // Half a second beyond the toasting time, so that the change to Completed does not hang on the
    // last frame.
    Seconds(BreakMakerItem::TOAST_SECONDS + 0.5f);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Completed) << "it toasts without its smoke";

    // The vector's type is spelled out because a bare list of a GrillItem and a BurnItem pointer
    // has no common type to deduce.
    for (BaseItem* grill : std::vector<BaseItem*>{MakeBare<GrillItem>("bare_grill", "kitchen_smoke"),
                                                  MakeBare<BurnItem>("bare_plate", "kitchen_smoke")}) {
        BaseItem* food = Burnable();
        ASSERT_TRUE(grill->AttachItem(food, DepthType::Front, BaseItem::AttachType::Place, false));
        // The check is that updating with food on top, and then letting it go, both get by without
        // the smoke's node.
        Frames(2);
        grill->ReleaseAttachItem(food);
    }

    auto* bubbles = MakeBare<EffectItem>("bare_bubbles", "kitchen_bubbles");
    bubbles->QuicklyTouch(touch);
    EXPECT_EQ(bubbles->GetState(), EffectItem::State::Show);
    EXPECT_EQ(bubbles->Effect(), nullptr);
    EXPECT_TRUE(Logged("Efc"));
    EXPECT_EQ(PackedState(bubbles), 1);

    auto* door = MakeBare<CatMachineItem>("bare_cat_door");
    door->QuicklyTouch(touch);
    Seconds(CatMachineItem::SLIDE_SECONDS + 0.2f);
    EXPECT_EQ(door->GetState(), CatMachineItem::State::Open) << "without a box the door still slides";
}

// Looks and state are separate: Full must be packed as 1 even when there is no node to show it.
TEST_F(KitchenBareModels, SnacksAndSmallThingsWithoutTheirLooksKeepTheirState) {
    auto* cup = MakeBare<PopcornCupItem>("bare_cup");
    EXPECT_TRUE(Logged("Popcorn"));
    cup->SetState(PopcornCupItem::State::Full);
    EXPECT_EQ(PackedState(cup), 1);
    auto* cone = MakeBare<IceCreamItem>("bare_cone");
    EXPECT_TRUE(Logged("IceCream"));
    cone->SetState(IceCreamItem::State::Full);
    EXPECT_EQ(PackedState(cone), 1);

    auto* stand = MakeBare<JewelryHolderItem>("bare_hat_stand");
    EXPECT_TRUE(Logged("Head"));
    EXPECT_FALSE(stand->CanPutHead());
    EXPECT_FALSE(stand->CanPutFace());
    BaseItem* hat = Make(Config("bare_hat"), {6, 0});
    // Refusing must also leave the hat as it was, without a parent, and not half attached.
    EXPECT_FALSE(stand->AttachItem(hat, DepthType::Front, BaseItem::AttachType::PutHead, true));
    EXPECT_EQ(hat->ParentItem(), nullptr);

    // A plain item serves as the hand. The umbrella opens because of how it is attached,
    // LeftHandTake, and only then misses its open look.
    BaseItem* hand = Make(Config("bare_hand"), {8, 0});
    auto* umbrella = MakeBare<UmberllaItem>("bare_umbrella");
    ASSERT_TRUE(hand->AttachItem(umbrella, DepthType::Front, BaseItem::AttachType::LeftHandTake, false));
    EXPECT_EQ(umbrella->GetState(), UmberllaItem::State::Open);
    EXPECT_TRUE(Logged("Open"));

    auto* photo = MakeBare<PhotoItem>("bare_photo");
    // The pick may be any number from 1 to PICTURES, both included, so the test checks the range
    // and then that the same number is packed.
    EXPECT_GE(photo->PhotoId(), 1);
    EXPECT_LE(photo->PhotoId(), PhotoItem::PICTURES);
    EXPECT_EQ(PackedState(photo), photo->PhotoId()) << "a photo without pictures still keeps its pick";
}

TEST_F(KitchenBareModels, BurnersHeatOnlyWhatTheyTakeAndStopWhenItIsGone) {
    auto* oven = MakeBare<OvenItem>("bare_oven");
    auto* toaster = MakeBare<BreakMakerItem>("bare_toaster");
    auto* plate = MakeBare<BurnItem>("bare_plate");
    BaseItem* hand = Make(Config("bare_hand"), {8, 0});
    BaseItem* held = Burnable();
    // The piece now has a parent, which is what makes all three burners refuse it below.
    ASSERT_TRUE(hand->AttachItem(held, DepthType::Front, BaseItem::AttachType::LeftHandTake, false));
    // A piece that hangs elsewhere is refused, and nothing starts for it.
    EXPECT_FALSE(oven->AttachItem(held, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(oven->IsBaking());
    EXPECT_FALSE(toaster->AttachItem(held, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_FALSE(toaster->isBurn);
    EXPECT_FALSE(plate->AttachItem(held, DepthType::Front, BaseItem::AttachType::Place, false));
    EXPECT_EQ(plate->GetState(), BurnItem::State::Normal);

    // A piece removed halfway leaves each burner cold and pointing at nothing; the toaster is ready again.
    BaseItem* baking = Burnable();
    BaseItem* toasting = Burnable();
    BaseItem* grilling = Burnable();
    // Each burner gets a piece of its own, since one that already hangs on another would be
    // refused.
    ASSERT_TRUE(oven->AttachItem(baking, DepthType::Front, BaseItem::AttachType::Place, false));
    ASSERT_TRUE(toaster->AttachItem(toasting, DepthType::Front, BaseItem::AttachType::Place, false));
    ASSERT_TRUE(plate->AttachItem(grilling, DepthType::Front, BaseItem::AttachType::Place, false));
    Seconds(1.0f);
    for (BaseItem* piece : {baking, toasting, grilling}) ASSERT_TRUE(RemoveItem(piece, true));
    // With the second before the removal this comes to more than a whole toasting, so a timer
    // still running would have reached Completed by now. Static shows that it stopped with its
    // piece.
    Seconds(BreakMakerItem::TOAST_SECONDS);
    EXPECT_FALSE(oven->IsBaking());
    EXPECT_FALSE(toaster->isBurn);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Static);
    EXPECT_EQ(plate->GetState(), BurnItem::State::Normal);
    for (BaseItem* burner : std::vector<BaseItem*>{oven, toaster, plate}) EXPECT_TRUE(burner->ChildItems().empty());
}
