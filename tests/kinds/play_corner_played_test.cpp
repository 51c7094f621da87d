/*
 * Puts each toy of the corner through its own rule with taps and drags, and reopens the scene to
 * see what was kept. A test opens the corner, fetches its items by id, acts, and checks an item's
 * state or parent along with what a player would see or touch, such as sprites, colliders and
 * visible parts. OpenAt begins the scene anew, so items are fetched again before they are used
 * after it. Slides take time, so the door's end position is read after a wait, while what must
 * happen at once is read before it.
 */
#include <glm/vec2.hpp>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"
#include "kitchen_playtest.h"

// The cat house, the photo, the umbrella, the surfboard, the trophy stand, the hat stand, the bubble machine and the
// plain cushion of the fixture play corner under a real finger, through restarts where they keep a state.
namespace {

struct PlayCornerPlayed : KitchenPlaytest {};

// A little longer than the slide itself, so that the door is at rest when its position is
// compared.
constexpr float SLIDE_SECONDS = CatMachineItem::SLIDE_SECONDS + 0.2f;
constexpr glm::vec2 FLOOR_BY_CAT_HOUSE{42.3f, 0.3f};
constexpr glm::vec2 FLOOR_BY_CHILD{52.0f, 0.3f};
constexpr glm::vec2 FLOOR_BY_STANDS{56.6f, 0.3f};
constexpr glm::vec2 ABOVE_BENCH{44.0f, 1.2f};
constexpr glm::vec2 ABOVE_SURFBOARD{47.0f, 0.9f};
constexpr float HEAD_MIDDLE = 0.58f;  // units above the hat stand's neck

// The model itself is what slides: 0 is shut, OPEN_POSITION is open, and a value between them
// means it is on its way.
float DoorX(CatMachineItem* machine) {
    return machine->Model()->LocalPosition().x;
}

/// The name of the picture that the photo's model shows.
std::string PictureShown(PhotoItem* photo) {
    // The renderer holds only a sprite, so the name is found by looking for the frame with the
    // same pointer. Frames without a sprite are skipped; otherwise a renderer showing none would
    // match one of them. The empty result for no match can never equal a name such as photo_1, so
    // the comparison then fails.
    auto* pictures = photo->Model()->GetComponent<SpriteAssets>();
    auto* shown = photo->Model()->GetComponent<engine::SpriteRenderer>();
    for (const auto& frame : pictures->data->frames)
        if (frame.sprite && frame.sprite == shown->sprite) return frame.name;
    return "";
}

}  // namespace

TEST_F(PlayCornerPlayed, TheCatHouseDoorUnlocksTheBoxAtOnceAndBothStaySoAfterARestart) {
    OpenAt(CAT_CORNER);
    auto* machine = Item<CatMachineItem>("kitchen_cat_machine");
    auto* box = Item<CatMachineBoxItem>("kitchen_cat_machine_box");
    BaseItem* cat = Scene::Get().GetItemById("kitchen_cat");
    ASSERT_TRUE(machine && box && cat);
    ASSERT_EQ(cat->ParentItem(), box);
    EXPECT_EQ(box->GetState(), CatMachineBoxItem::State::Close);
    EXPECT_FALSE(cat->Coll()->Enabled()) << "the cat behind the shut door cannot be touched";
    Picture("kitchen_cat_house_shut");
    // The list is dropped here: a sound from before the tap must not answer for the tap.
    Sounds();

    Run("tap " + Place(machine));
    EXPECT_EQ(box->GetState(), CatMachineBoxItem::State::Open) << "the box opens before the door has slid";
    // Read straight after the tap, with no wait: the door is still short of its end while the box
    // is already open and the cat's collider is on.
    EXPECT_LT(DoorX(machine), CatMachineItem::OPEN_POSITION);
    EXPECT_TRUE(cat->Coll()->Enabled());
    EXPECT_TRUE(HasSound(Sounds(), "sound_cat_door_move_open"));
    Wait(SLIDE_SECONDS);
    EXPECT_FLOAT_EQ(DoorX(machine), CatMachineItem::OPEN_POSITION);
    Picture("kitchen_cat_house_open");

    OpenAt(CAT_CORNER);
    machine = Item<CatMachineItem>("kitchen_cat_machine");
    box = Item<CatMachineBoxItem>("kitchen_cat_machine_box");
    cat = Scene::Get().GetItemById("kitchen_cat");
    ASSERT_TRUE(machine && box && cat);
    EXPECT_EQ(machine->GetState(), CatMachineItem::State::Open);
    // No tap has come since the restart, so loading has to put the door here from the saved state.
    EXPECT_FLOAT_EQ(DoorX(machine), CatMachineItem::OPEN_POSITION);
    EXPECT_EQ(box->GetState(), CatMachineBoxItem::State::Open);
    Drag(cat, FLOOR_BY_CAT_HOUSE);
    EXPECT_EQ(cat->ParentItem(), nullptr) << "the open box's cat can be taken out";

    Run("tap " + Place(machine));
    EXPECT_EQ(box->GetState(), CatMachineBoxItem::State::Close);
    EXPECT_TRUE(HasSound(Sounds(), "sound_cat_door_move_close"));
    Wait(SLIDE_SECONDS);
    EXPECT_FLOAT_EQ(DoorX(machine), 0.0f);

    // Without a box the door still slides both ways.
    ASSERT_TRUE(ItemRegistry::Current()->RemoveItem(box, true));
    // The door is shut at this point, so the first tap opens it and the second shuts it, now with
    // no box to act on.
    Run("tap " + Place(machine));
    Wait(SLIDE_SECONDS);
    EXPECT_EQ(machine->GetState(), CatMachineItem::State::Open);
    Run("tap " + Place(machine));
    Wait(SLIDE_SECONDS);
    EXPECT_EQ(machine->GetState(), CatMachineItem::State::Close);
    EXPECT_FLOAT_EQ(DoorX(machine), 0.0f);
}

TEST_F(PlayCornerPlayed, ThePhotoPicksOneOfFourPicturesOnceAndKeepsIt) {
    OpenAt(CAT_CORNER);
    auto* photo = Item<PhotoItem>("kitchen_photo");
    ASSERT_NE(photo, nullptr);
    int picked = photo->PhotoId();
    EXPECT_TRUE(picked >= 1 && picked <= PhotoItem::PICTURES) << picked;
    EXPECT_EQ(PictureShown(photo), "photo_" + std::to_string(picked));
    Picture("kitchen_photo");
    // With four pictures, a fresh even pick would match the old one by luck once in four; asking
    // for it twice brings that down to once in sixteen.
    for (int restart = 0; restart < 2; ++restart) {
        OpenAt(CAT_CORNER);
        photo = Item<PhotoItem>("kitchen_photo");
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->PhotoId(), picked);
        EXPECT_EQ(PictureShown(photo), "photo_" + std::to_string(picked));
    }
}

TEST_F(PlayCornerPlayed, TheUmbrellaOpensInAHandAndFoldsWhenPutDown) {
    OpenAt(CAT_CORNER);
    auto* umbrella = Item<UmberllaItem>("kitchen_umbrella");
    ASSERT_NE(umbrella, nullptr);
    // The folded and the open umbrella are two parts of the model. Each state must show one and
    // hide the other, hence the paired checks here and below.
    EXPECT_FALSE(Shown(umbrella, "Open"));
    EXPECT_TRUE(Shown(umbrella, "Close"));
    Sounds();

    Run("drag " + Place(umbrella) + " C05/Body/RightHand/UpperArm/LowerArm " + std::to_string(HOLD_SECONDS));
    Wait(1.0f);
    ASSERT_EQ(umbrella->ParentItem(), Scene::Get().GetItemById("C05"));
    EXPECT_EQ(umbrella->GetState(), UmberllaItem::State::Open);
    EXPECT_TRUE(Shown(umbrella, "Open"));
    EXPECT_FALSE(Shown(umbrella, "Close"));
    EXPECT_TRUE(HasSound(Sounds(), "sound_umberlla"));
    Picture("kitchen_umbrella_held");

    OpenAt(CAT_CORNER);
    umbrella = Item<UmberllaItem>("kitchen_umbrella");
    ASSERT_NE(umbrella, nullptr);
    EXPECT_EQ(umbrella->GetState(), UmberllaItem::State::Open) << "still held after a restart";
    Drag(umbrella, FLOOR_BY_CHILD);
    EXPECT_EQ(umbrella->ParentItem(), nullptr);
    EXPECT_EQ(umbrella->GetState(), UmberllaItem::State::Close);
    EXPECT_TRUE(Shown(umbrella, "Close"));
    EXPECT_FALSE(Shown(umbrella, "Open"));
}

TEST_F(PlayCornerPlayed, TheSurfboardCarriesOneThingOnlyLyingFlatAndIsNotPutDownOnOthersWithIt) {
    OpenAt(CAT_CORNER);
    auto* board = Item<SurfboardItem>("kitchen_surfboard");
    auto* cushion = Item<ZNullItem>("kitchen_cushion");
    BaseItem* bench = Scene::Get().GetItemById("kitchen_bench");
    ASSERT_TRUE(board && cushion && bench);

    Drag(cushion, ABOVE_SURFBOARD);
    ASSERT_EQ(cushion->ParentItem(), board) << "the flat board takes the cushion";
    // It is the load that rules the bench out: once the cushion is off, further down,
    // CanPlacePlatform is true for the same board.
    Drag(board, ABOVE_BENCH);
    EXPECT_NE(board->ParentItem(), bench) << "carrying the cushion, the board is not put on the bench";
    EXPECT_EQ(cushion->ParentItem(), board);

    OpenAt(CAT_CORNER);
    board = Item<SurfboardItem>("kitchen_surfboard");
    cushion = Item<ZNullItem>("kitchen_cushion");
    ASSERT_TRUE(board && cushion);
    EXPECT_EQ(cushion->ParentItem(), board);
    Drag(cushion, FLOOR_BY_CHILD);
    ASSERT_EQ(cushion->ParentItem(), nullptr);
    EXPECT_TRUE(board->CanPlacePlatform()) << "empty, it may be put down on things again";
    EXPECT_TRUE(board->CanAttatchItem());
    // A tilt as small as 0.5 is enough to refuse, and a negative one counts too. Back at 0 the
    // board takes things again, so the answer follows the rotation of the moment.
    for (float tilt : {0.5f, -3.0f, 30.0f, 180.0f}) {
        board->SetRotation(tilt);
        EXPECT_FALSE(board->CanAttatchItem()) << "tilted by " << tilt;
    }
    board->SetRotation(0.0f);
    EXPECT_TRUE(board->CanAttatchItem());
}

TEST_F(PlayCornerPlayed, TheTrophyStandTakesTheTrophyAndNothingElse) {
    OpenAt(STAND_CORNER);
    auto* stand = Item<IDPlatformItem>("kitchen_trophy_stand");
    BaseItem* trophy = Scene::Get().GetItemById("kitchen_trophy");
    BaseItem* ball = Scene::Get().GetItemById("ball");
    ASSERT_TRUE(stand && trophy && ball);
    glm::vec2 top = Where(stand) + glm::vec2(0.0f, 1.6f);
    // Ball and trophy are dropped at the same point, so only what they are can decide. The ball is
    // then cleared away to the floor before the trophy is brought.
    Drag(ball, top);
    EXPECT_NE(ball->ParentItem(), stand) << "the ball is not the stand's item";
    Drag(ball, FLOOR_BY_STANDS);
    Drag(trophy, top);
    EXPECT_EQ(trophy->ParentItem(), stand);
    Picture("kitchen_trophy_stand");

    OpenAt(STAND_CORNER);
    stand = Item<IDPlatformItem>("kitchen_trophy_stand");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(Scene::Get().GetItemById("kitchen_trophy")->ParentItem(), stand);
}

TEST_F(PlayCornerPlayed, TheHatStandWearsAHatAndGlassesWithoutBeingTakenForAPerson) {
    OpenAt(STAND_CORNER);
    auto* stand = Item<JewelryHolderItem>("kitchen_head_stand");
    BaseItem* crown = Scene::Get().GetItemById("hat_crown");
    BaseItem* glasses = Scene::Get().GetItemById("glasses_heart");
    ASSERT_TRUE(stand && crown && glasses);
    engine::Node* head = stand->Model()->Find("Head");
    ASSERT_NE(head, nullptr);
    auto* headTrigger = head->GetComponent<ItemComponentTrigger>();
    ASSERT_NE(headTrigger, nullptr);
    EXPECT_EQ(headTrigger->type, ItemComponentTrigger::Type::Head);
    EXPECT_EQ(headTrigger->owner.Get(), stand);
    EXPECT_FALSE(stand->IsCharacter());
    // The face trigger sits under the head in the node tree, so the one head offers two places to
    // attach to.
    EXPECT_EQ(head->Find("Face")->GetComponent<ItemComponentTrigger>()->type, ItemComponentTrigger::Type::Face);

    glm::vec2 middle = glm::vec2(head->Position()) + glm::vec2(0.0f, HEAD_MIDDLE);
    Drag(crown, middle);
    ASSERT_EQ(crown->ParentItem(), stand);
    EXPECT_EQ(crown->GetAttachType(), BaseItem::AttachType::PutHead);
    EXPECT_EQ(crown->GetNode()->Parent(), head);
    // Let go at the very point used for the crown, yet the glasses land on the face: the attach
    // type follows from the item and not from the spot.
    Drag(glasses, middle);
    ASSERT_EQ(glasses->ParentItem(), stand);
    EXPECT_EQ(glasses->GetAttachType(), BaseItem::AttachType::PutFace);
    Picture("kitchen_hat_stand_dressed");

    OpenAt(STAND_CORNER);
    stand = Item<JewelryHolderItem>("kitchen_head_stand");
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(Scene::Get().GetItemById("hat_crown")->ParentItem(), stand);
    EXPECT_EQ(Scene::Get().GetItemById("glasses_heart")->ParentItem(), stand);
    // The head is asked of the new stand, since `head` belongs to the scene before the restart.
    EXPECT_EQ(Scene::Get().GetItemById("hat_crown")->GetNode()->Parent(), stand->Model()->Find("Head"));
}

TEST_F(PlayCornerPlayed, TheBubbleMachineBlowsBubblesFromATapUntilTheNext) {
    OpenAt(STAND_CORNER);
    auto* bubbles = Item<EffectItem>("kitchen_bubble_machine");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->Effect(), nullptr) << "nothing is made before it is first switched on";
    Run("tap " + Place(bubbles));
    EXPECT_EQ(bubbles->GetState(), EffectItem::State::Show);
    ASSERT_NE(bubbles->Effect(), nullptr);
    EXPECT_EQ(bubbles->Effect()->Parent(), bubbles->Model()->Find("Efc"));
    Wait(1.5f);
    Picture("kitchen_bubble_machine_on");

    OpenAt(STAND_CORNER);
    bubbles = Item<EffectItem>("kitchen_bubble_machine");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->GetState(), EffectItem::State::Show);
    // The effect is there without a new tap, so loading the Show state has to build it as well.
    EXPECT_NE(bubbles->Effect(), nullptr);
    Run("tap " + Place(bubbles));
    EXPECT_EQ(bubbles->GetState(), EffectItem::State::Hide);
    // Reopened once more, because switching off has to be stored just as switching on is.
    OpenAt(STAND_CORNER);
    EXPECT_EQ(Item<EffectItem>("kitchen_bubble_machine")->GetState(), EffectItem::State::Hide);
}
