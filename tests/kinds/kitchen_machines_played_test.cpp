/*
 * Opens, fills, shuts and lights the fixture kitchen's large appliances by taps and drags at fixed
 * world points. Door states are read after a wait that outlasts the swing, and sounds are emptied
 * before a step so that the next check hears that step alone. Reopening a corner stands for a
 * restart: it must bring back the stored state, with the items looked up afresh. Along the way the
 * tests follow what a door's state governs, such as the refrigerator's shelf and collider.
 */
#include <glm/vec2.hpp>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "kinds/everyday/food/food_item.h"
#include "kitchen_playtest.h"

// The refrigerator, the oven, the dish washer and the gas stove of the fixture kitchen under a real finger, each
// through a restart of the game.
namespace {

struct KitchenMachinesPlayed : KitchenPlaytest {};

// Where the fixture kitchen stands them, in world units.
constexpr glm::vec2 FRIDGE_LEFT_DOOR{1.0f, 1.8f}, FRIDGE_RIGHT_DOOR{5.6f, 1.8f};  // clear of what lies inside
constexpr glm::vec2 FRIDGE_LEFT_SHELF{2.0f, 1.2f};
// Both points share the same x; the one for dropping lies 0.8 units below the one for tapping.
constexpr glm::vec2 OVEN_DOOR{7.6f, 2.1f}, OVEN_INSIDE{7.6f, 1.3f};  // the door tapped on its panel
constexpr glm::vec2 DISH_WASHER_DOOR{10.2f, 1.4f};
constexpr glm::vec2 STOVE{14.2f, 1.2f};
constexpr glm::vec2 FLOOR_NEAR_OVEN{9.0f, 0.3f};
constexpr float DOOR_SECONDS = 0.5f;  // longer than any door's swing

// Looks at the first platform only and takes its enabled collider as the sign that things can be
// put there. Without a platform, node or collider the answer is false, so it is the true answer
// with a door open that proves the shelf exists.
bool ShelfTakesItems(RefrigeratorItem* fridge) {
    engine::Node* shelf = fridge->Platforms().empty() ? nullptr : fridge->Platforms().front().Get();
    auto* area = shelf ? shelf->GetComponent<engine::Collider>() : nullptr;
    return area && area->Enabled();
}

}  // namespace

TEST_F(KitchenMachinesPlayed, TheRefrigeratorOpensOneDoorAtATimeAndKeepsWhatIsOnItsShelf) {
    OpenAt(COLD_CORNER);
    auto* fridge = Item<RefrigeratorItem>("kitchen_refrigerator");
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::Close);
    EXPECT_FALSE(ShelfTakesItems(fridge)) << "a shut refrigerator's shelves take nothing";
    // A copy, not a reference, since the collider shrinks when a door opens and must return to
    // exactly this size.
    glm::vec2 shutBox = fridge->Coll()->size;
    Sounds();

    Tap(FRIDGE_LEFT_DOOR);
    Wait(DOOR_SECONDS);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::LeftOpen);
    EXPECT_TRUE(HasSound(Sounds(), "sound_refrigerator_open"));
    EXPECT_LT(fridge->Coll()->size.x, shutBox.x) << "its own collider covers only the shut half";
    // A positive offset puts the collider over the right half, which is still shut; with the right
    // door open the offset is negative instead.
    EXPECT_GT(fridge->Coll()->offset.x, 0.0f);
    EXPECT_TRUE(ShelfTakesItems(fridge));
    EXPECT_TRUE(Shown(fridge, "Front/Anim/LeftAnim"));
    EXPECT_FALSE(Shown(fridge, "Front/Anim/RightAnim"));
    Picture("kitchen_refrigerator_left_open");

    BaseItem* patty = Scene::Get().GetItemById("kitchen_patty");
    ASSERT_NE(patty, nullptr);
    Drag(patty, FRIDGE_LEFT_SHELF);
    EXPECT_EQ(patty->ParentItem(), fridge) << "the open side's shelf takes the patty";

    Tap(FRIDGE_RIGHT_DOOR);  // the shut half: the open door closes
    Wait(DOOR_SECONDS);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::Close);
    EXPECT_TRUE(HasSound(Sounds(), "sound_refrigerator_close"));
    EXPECT_EQ(fridge->Coll()->size, shutBox);
    // The patty lies inside by now, yet the shelf must still be switched off with the door.
    EXPECT_FALSE(ShelfTakesItems(fridge));

    // The same point as the tap before, which only closed the left door: going from one open door
    // to the other takes two taps.
    Tap(FRIDGE_RIGHT_DOOR);
    Wait(DOOR_SECONDS);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::RightOpen);
    EXPECT_TRUE(Shown(fridge, "Front/Anim/RightAnim"));
    EXPECT_FALSE(Shown(fridge, "Front/Anim/LeftAnim"));
    EXPECT_LT(fridge->Coll()->offset.x, 0.0f);
    Picture("kitchen_refrigerator_right_open");

    OpenAt(COLD_CORNER);
    fridge = Item<RefrigeratorItem>("kitchen_refrigerator");
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::RightOpen);
    EXPECT_TRUE(Shown(fridge, "Front/Anim/RightAnim"));
    EXPECT_FALSE(Shown(fridge, "Front/Anim/LeftAnim"));
    EXPECT_TRUE(ShelfTakesItems(fridge));
    // The patty was put in on the left side, and has since been through a closing, the opening of
    // the other door and a restart without losing its parent.
    EXPECT_EQ(Scene::Get().GetItemById("kitchen_patty")->ParentItem(), fridge);

    Tap(FRIDGE_LEFT_DOOR);  // a tap on either door closes the open one
    Wait(DOOR_SECONDS);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::Close);
    // A second restart shows that Close is stored as well, and replaces the RightOpen stored
    // before it.
    OpenAt(COLD_CORNER);
    fridge = Item<RefrigeratorItem>("kitchen_refrigerator");
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(fridge->GetState(), RefrigeratorItem::State::Close);
    EXPECT_FALSE(ShelfTakesItems(fridge));
}

TEST_F(KitchenMachinesPlayed, TheOvenBakesWhatCanBrownWhileItLiesInsideOpenOrShut) {
    OpenAt(COLD_CORNER);
    auto* oven = Item<OvenItem>("kitchen_oven");
    // The checked cast gives null for a missing patty or one of another kind, and the assertion
    // below then stops the test.
    auto* patty = dynamic_cast<FoodItem*>(Scene::Get().GetItemById("kitchen_patty"));
    BaseItem* plate = Scene::Get().GetItemById("kitchen_plate");
    ASSERT_TRUE(oven && patty && plate);
    Color32 raw = patty->BodyColor();

    Tap(OVEN_DOOR);
    Wait(DOOR_SECONDS);
    ASSERT_EQ(oven->GetState(), ContainerItem::State::Open);
    // Emptied after the door has swung, so that the grilling sound can only come from what is put
    // in.
    Sounds();
    // The plate goes in first and alone, to show that lying in the oven is not enough to start it;
    // the patty is what makes the difference.
    Drag(plate, OVEN_INSIDE);
    EXPECT_EQ(plate->ParentItem(), oven);
    EXPECT_FALSE(oven->IsBaking()) << "a plate does not bake";
    Drag(patty, OVEN_INSIDE);
    ASSERT_EQ(patty->ParentItem(), oven);
    EXPECT_TRUE(oven->IsBaking());
    EXPECT_NE(oven->Smoke(), nullptr);
    EXPECT_TRUE(HasSound(Sounds(), "sound_grilling"));

    Tap(OVEN_DOOR);  // shut, it goes on baking
    // Long enough for the door to shut and for the patty to brown visibly behind it.
    Wait(3.0f);
    EXPECT_EQ(oven->GetState(), ContainerItem::State::Close);
    EXPECT_TRUE(oven->IsBaking());
    Color32 baked = patty->BodyColor();
    EXPECT_LT(baked.g, raw.g) << "the patty browns in the oven";
    Picture("kitchen_oven_baking");

    OpenAt(COLD_CORNER);
    oven = Item<OvenItem>("kitchen_oven");
    patty = dynamic_cast<FoodItem*>(Scene::Get().GetItemById("kitchen_patty"));
    ASSERT_TRUE(oven && patty);
    EXPECT_EQ(patty->ParentItem(), oven);
    EXPECT_TRUE(oven->IsBaking()) << "back in the kitchen, the oven still bakes what lies in it";
    // The oven was stored shut, so its door has to be opened again before the patty can be dragged
    // out.
    Tap(OVEN_DOOR);
    Wait(DOOR_SECONDS);
    Drag(patty, FLOOR_NEAR_OVEN);
    EXPECT_EQ(patty->ParentItem(), nullptr);
    EXPECT_FALSE(oven->IsBaking()) << "the plate left inside does not keep it going";
    EXPECT_EQ(Scene::Get().GetItemById("kitchen_plate")->ParentItem(), oven);
}

TEST_F(KitchenMachinesPlayed, TheDishWasherSparklesWhenItsDoorHasOpenedEvenEmpty) {
    OpenAt(COLD_CORNER);
    auto* washer = Item<DishWasherItem>("kitchen_dish_washer");
    ASSERT_NE(washer, nullptr);
    Sounds();
    Tap(DISH_WASHER_DOOR);
    // Asking also empties the list, so the sparkle found after the wait must have been played
    // during the swing and not at the tap.
    EXPECT_FALSE(HasSound(Sounds(), "sound_blink")) << "not before the door has swung";
    Wait(DOOR_SECONDS);
    EXPECT_EQ(washer->GetState(), ContainerItem::State::Open);
    // This takes the sparkle off the list as well; otherwise the check after shutting would find
    // it again.
    EXPECT_TRUE(HasSound(Sounds(), "sound_blink"));
    Picture("kitchen_dish_washer_open");
    Tap(DISH_WASHER_DOOR);
    Wait(DOOR_SECONDS);
    EXPECT_EQ(washer->GetState(), ContainerItem::State::Close);
    EXPECT_FALSE(HasSound(Sounds(), "sound_blink")) << "shutting does not sparkle";
}

TEST_F(KitchenMachinesPlayed, TheGasStoveHissesWhileItsFlameBurnsAlsoAfterARestart) {
    OpenAt(GRILL_CORNER);
    auto* stove = Item<GasStoveItem>("kitchen_gas_stove");
    ASSERT_NE(stove, nullptr);
    EXPECT_FALSE(Shown(stove, "Flame"));
    Sounds();
    Tap(STOVE);
    // Unlike the doors, the flame is expected at once, with no wait after the tap.
    EXPECT_TRUE(Shown(stove, "Flame"));
    EXPECT_TRUE(HasSound(Sounds(), "sound_gas_stove"));
    Picture("kitchen_gas_stove_lit");

    OpenAt(GRILL_CORNER);
    stove = Item<GasStoveItem>("kitchen_gas_stove");
    ASSERT_NE(stove, nullptr);
    EXPECT_EQ(stove->GetState(), ClickShowItem::State::Show);
    EXPECT_TRUE(Shown(stove, "Flame"));
    // The tap must put out a flame that was restored and not lit in this run, so the stove has to
    // know its state and not merely show it.
    Tap(STOVE);
    EXPECT_FALSE(Shown(stove, "Flame"));
    OpenAt(GRILL_CORNER);
    // Shown answers false for a null item too, but Item itself fails the test if the stove is not
    // found.
    EXPECT_FALSE(Shown(Item<GasStoveItem>("kitchen_gas_stove"), "Flame"));
}
