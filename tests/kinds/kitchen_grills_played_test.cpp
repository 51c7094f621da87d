/*
 * Drags food, cup and cone around the fixture kitchen and checks what the appliances do while
 * something lies on or in them, and after it is taken away. A test opens a corner, looks up its
 * items, drags them to fixed world points and reads state, smoke, sounds and colour. Reopening the
 * corner stands for a restart and builds the items anew, so pointers must be looked up again
 * before they are used. Waiting runs the game's time, on which browning and toasting depend.
 */
#include <glm/vec2.hpp>

#include "engine/node.h"
#include "kinds/everyday/food/food_item.h"
#include "kitchen_playtest.h"

// The grill, the grill plate, the toaster, the popcorn machine and cup and the ice-cream cone of the fixture kitchen
// under a real finger, through restarts where they keep a state.
namespace {

// Adds nothing to its base; it gives these tests a suite name of their own, since TEST_F takes the
// suite's name from the fixture class.
struct KitchenGrillsPlayed : KitchenPlaytest {};

// Where the fixture kitchen stands them, in world units.
constexpr glm::vec2 GRILL_LEFT_ZONE{16.8f, 2.1f}, GRILL_RIGHT_ZONE{19.1f, 2.1f};
// The points lie 0.7 units apart, so that both patties find room on the plate at once.
constexpr glm::vec2 PLATE_LEFT{21.2f, 1.8f}, PLATE_RIGHT{21.9f, 1.8f};
constexpr glm::vec2 FLOOR_BY_GRILLS{23.5f, 0.3f};
constexpr glm::vec2 TOASTER_SLOT{27.2f, 1.6f};
constexpr glm::vec2 FLOOR_BY_TOASTER{25.6f, 0.3f};
constexpr glm::vec2 FLOOR_BY_CUP{34.4f, 0.3f};
// A height in the toaster's local space, unlike the world points above.
constexpr float POPPED = BreakMakerItem::UP_POSITION;

// A braced list cannot be handed straight to EXPECT_EQ, because the macro would split it at its
// commas. As an argument of this function it becomes a vector, and the comparison covers the
// length as well as each zone.
bool Grilling(const std::vector<bool>& zones, const std::vector<bool>& expected) {
    return zones == expected;
}

}  // namespace

TEST_F(KitchenGrillsPlayed, TheGrillSmokesOnlyOverTheZonesWhereSomethingCooks) {
    OpenAt(GRILL_CORNER);
    auto* grill = Item<GrillItem>("kitchen_grill");
    std::vector<BaseItem*> patties = Pair("kitchen_patty_b", "kitchen_patty_c");
    ASSERT_TRUE(grill && patties[0] && patties[1]);
    // Taken before the patty touches the grill, as the measure for its browning later.
    Color32 raw = static_cast<FoodItem*>(patties[0])->BodyColor();
    // Empties the list of played sounds, so that the check below hears only what the drag causes.
    Sounds();

    Drag(patties[0], GRILL_LEFT_ZONE);
    ASSERT_EQ(patties[0]->ParentItem(), grill);
    EXPECT_EQ(grill->GetState(), GrillItem::State::Burn);
    EXPECT_TRUE(Grilling(grill->SmokeEnableds(), {true, false, false})) << "food over the left zone smokes it alone";
    EXPECT_TRUE(HasSound(Sounds(), "sound_grilling"));
    // There is a smoke for each of the three zones, whether it is on or not; the left point falls
    // in zone 0 and the right one in zone 2.
    ASSERT_EQ(grill->Smoke().Count(), 3u);
    EXPECT_NE(grill->Smoke().Smoke(0), nullptr);

    Drag(patties[1], GRILL_RIGHT_ZONE);
    ASSERT_EQ(patties[1]->ParentItem(), grill);
    EXPECT_TRUE(Grilling(grill->SmokeEnableds(), {true, false, true}));
    Wait(2.0f);
    Picture("kitchen_grill_smoking");
    EXPECT_LT(static_cast<FoodItem*>(patties[0])->BodyColor().g, raw.g) << "the patty browns on the grill";

    // With the left patty gone only its own zone goes out. The grill stays in Burn for the other
    // one, and turns Normal when that leaves too.
    Drag(patties[0], FLOOR_BY_GRILLS);
    EXPECT_EQ(grill->GetState(), GrillItem::State::Burn);
    EXPECT_TRUE(Grilling(grill->SmokeEnableds(), {false, false, true}));
    Drag(patties[1], FLOOR_BY_GRILLS);
    EXPECT_EQ(grill->GetState(), GrillItem::State::Normal);
    EXPECT_TRUE(Grilling(grill->SmokeEnableds(), {false, false, false}));
}

TEST_F(KitchenGrillsPlayed, TheGrillPlateCooksUntilTheLastPieceIsTakenOffAndAgainAfterARestart) {
    OpenAt(GRILL_CORNER);
    auto* plate = Item<BurnItem>("kitchen_grill_plate");
    std::vector<BaseItem*> patties = Pair("kitchen_patty_b", "kitchen_patty_c");
    ASSERT_TRUE(plate && patties[0] && patties[1]);
    Drag(patties[0], PLATE_LEFT);
    Drag(patties[1], PLATE_RIGHT);
    ASSERT_EQ(patties[0]->ParentItem(), plate);
    ASSERT_EQ(patties[1]->ParentItem(), plate);
    EXPECT_EQ(plate->GetState(), BurnItem::State::Burn);
    EXPECT_NE(plate->Smoke().Smoke(0), nullptr);
    Picture("kitchen_grill_plate_cooking");

    // Both patties are still on the plate here, so the cooking has to start again from what the
    // restored plate holds, without any drag.
    OpenAt(GRILL_CORNER);
    plate = Item<BurnItem>("kitchen_grill_plate");
    patties = Pair("kitchen_patty_b", "kitchen_patty_c");
    ASSERT_TRUE(plate && patties[0] && patties[1]);
    EXPECT_EQ(plate->GetState(), BurnItem::State::Burn) << "put back on the plate as the kitchen is built, they cook";
    Drag(patties[0], FLOOR_BY_GRILLS);
    EXPECT_EQ(plate->GetState(), BurnItem::State::Burn) << "one piece left: still smoking";
    Drag(patties[1], FLOOR_BY_GRILLS);
    EXPECT_EQ(plate->GetState(), BurnItem::State::Normal);
}

TEST_F(KitchenGrillsPlayed, TheToasterPopsTheSliceUpDoneAndIsReadyAgainOnceItIsTakenOut) {
    OpenAt(SNACK_CORNER);
    auto* toaster = Item<BreakMakerItem>("kitchen_toaster");
    std::vector<BaseItem*> slices = Pair("kitchen_toast", "kitchen_toast_b");
    ASSERT_TRUE(toaster && slices[0] && slices[1]);
    auto* slice = static_cast<FoodItem*>(slices[0]);
    Color32 raw = slice->BodyColor();
    Sounds();

    Drag(slice, TOASTER_SLOT);
    ASSERT_EQ(slice->ParentItem(), toaster);
    EXPECT_TRUE(toaster->isBurn);
    EXPECT_TRUE(HasSound(Sounds(), "sound_break_maker_1"));
    Wait(1.0f);  // one second in the toaster, with the second spent on the way in
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Static);
    // Together with the second before, this makes at least 3.5 s in the slot, past the 3 s that a
    // slice takes.
    Wait(2.5f);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Completed);
    EXPECT_TRUE(HasSound(Sounds(), "sound_break_maker_2"));
    EXPECT_NEAR(slice->GetNode()->LocalPosition().y, POPPED, 1e-4f) << "the done slice sits up out of the slot";
    Color32 toasted = slice->BodyColor();
    EXPECT_LT(toasted.g, raw.g);
    // Time in which a slice still being heated would darken further; the colour must stay exactly
    // equal.
    Wait(2.0f);
    EXPECT_EQ(slice->BodyColor().g, toasted.g) << "a popped slice browns no further";
    EXPECT_TRUE(toaster->isBurn) << "the smoke goes on until the slice is taken out";
    Picture("kitchen_toaster_popped");

    // State, colour and height are each checked again, since a restored Completed alone would not
    // show that the slice is still brown and raised.
    OpenAt(SNACK_CORNER);
    toaster = Item<BreakMakerItem>("kitchen_toaster");
    slices = Pair("kitchen_toast", "kitchen_toast_b");
    ASSERT_TRUE(toaster && slices[0] && slices[1]);
    slice = static_cast<FoodItem*>(slices[0]);
    EXPECT_EQ(slice->ParentItem(), toaster);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Completed);
    EXPECT_EQ(slice->BodyColor().g, toasted.g);
    EXPECT_NEAR(slice->GetNode()->LocalPosition().y, POPPED, 1e-4f) << "it is found popped up";

    Drag(slice, FLOOR_BY_TOASTER);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Static);
    EXPECT_FALSE(toaster->isBurn);
    auto* next = static_cast<FoodItem*>(slices[1]);
    Drag(next, TOASTER_SLOT);
    ASSERT_EQ(next->ParentItem(), toaster);
    // Half of the 3 s: time carried over from the first slice would have popped this one already.
    // The second wait brings it to the full 3 s.
    Wait(1.5f);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Static) << "the next slice toasts its own 3 s";
    Wait(1.5f);
    EXPECT_EQ(toaster->GetBreakState(), BreakMakerItem::BreakState::Completed);
}

TEST_F(KitchenGrillsPlayed, ThePopcornCupFillsFromAPieceItTouchesAndIsThenFullAndEdible) {
    OpenAt(SNACK_CORNER);
    auto* cup = Item<PopcornCupItem>("kitchen_popcorn_cup");
    auto* popper = Item<PopperItem>("kitchen_popper");
    BaseItem* piece = Scene::Get().GetItemById("kitchen_popcorn");
    ASSERT_TRUE(cup && popper && piece);
    EXPECT_FALSE(Shown(cup, "Popcorn"));
    EXPECT_FALSE(cup->CanEat()) << "an empty cup is not eaten";

    // Nothing in the machine makes popcorn by itself; called, it makes a piece lying in its case.
    Wait(2.0f);
    EXPECT_TRUE(popper->ChildItems().empty());
    // The new piece has the same id as the one found above, so from here on the two are told apart
    // by pointer or index.
    BaseItem* made = popper->CreatePopcorn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Id(), "kitchen_popcorn");
    EXPECT_EQ(made->ParentItem(), popper);
    glm::vec2 offset = Where(made) - Where(popper);
    EXPECT_TRUE(offset.x >= -0.39f && offset.x <= 0.36f && offset.y >= 0.0f && offset.y <= 0.18f)
        << offset.x << "," << offset.y;

    Drag(made, Where(cup) + glm::vec2(0.0f, 1.0f));  // into the empty cup, where it lies
    ASSERT_EQ(made->ParentItem(), cup);
    // The cup is carried to the loose piece with the made one still inside, which must keep it
    // Empty and leave the loose piece in the scene.
    Drag(cup, Where(piece) + glm::vec2(0.0f, 0.2f));
    EXPECT_EQ(cup->GetState(), PopcornCupItem::State::Empty) << "a cup with something in it ignores popcorn";
    EXPECT_NE(Scene::Get().GetItem(piece->Index()), nullptr);

    Drag(made, FLOOR_BY_CUP);
    ASSERT_EQ(made->ParentItem(), nullptr);
    // Kept because filling the cup removes the piece, after which its pointer must not be used.
    uint32_t pieceIndex = piece->Index();
    // The same move as before; only the emptied cup makes the difference.
    Drag(cup, Where(piece) + glm::vec2(0.0f, 0.2f));
    EXPECT_EQ(cup->GetState(), PopcornCupItem::State::Full);
    EXPECT_TRUE(Shown(cup, "Popcorn"));
    EXPECT_EQ(Scene::Get().GetItem(pieceIndex), nullptr) << "the piece went into the cup";
    EXPECT_TRUE(cup->CanEat());
    EXPECT_FALSE(cup->CanPlaceItem(made)) << "a full cup takes nothing on it";
    Picture("kitchen_popcorn_cup_full");

    OpenAt(SNACK_CORNER);
    cup = Item<PopcornCupItem>("kitchen_popcorn_cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->GetState(), PopcornCupItem::State::Full);
    EXPECT_TRUE(Shown(cup, "Popcorn"));
    // Looked up by index, as the made piece on the floor shares the id. The piece that filled the
    // cup must not come back with the restart.
    EXPECT_EQ(Scene::Get().GetItem(pieceIndex), nullptr);
}

TEST_F(KitchenGrillsPlayed, TheConeFillsAtTheIceCreamMachineAndStaysFull) {
    OpenAt(SNACK_CORNER);
    auto* cone = Item<IceCreamItem>("kitchen_ice_cream");
    BaseItem* machine = Scene::Get().GetItemById("kitchen_ice_cream_machine");
    // The machine needs no kind of its own here: the filling is read from the cone alone.
    ASSERT_TRUE(cone && machine);
    EXPECT_FALSE(Shown(cone, "IceCream"));
    Drag(cone, Where(machine) + glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(cone->GetState(), IceCreamItem::State::Full);
    EXPECT_TRUE(Shown(cone, "IceCream"));
    Picture("kitchen_ice_cream_full");

    OpenAt(SNACK_CORNER);
    cone = Item<IceCreamItem>("kitchen_ice_cream");
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->GetState(), IceCreamItem::State::Full);
    // State and look are checked apart, because a restored Full does not by itself show the ice
    // cream.
    EXPECT_TRUE(Shown(cone, "IceCream"));
}
