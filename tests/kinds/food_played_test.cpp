#include <algorithm>
#include <string>

#include "characters/character_item.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "kind_playtest.h"
#include "kinds/everyday/food/food_item.h"

// The canteen's food under a real finger: pieces stacked on the floor, a stack carried by its bottom piece, a cookie
// that breaks only when it falls far, and what a restart finds.
namespace {

constexpr int CANTEEN = 5;
constexpr float CANTEEN_VIEW = 20;
// Clear floor in front of the counter, and beside it (world units).
constexpr const char* STACK_PLACE = "14.4,0.4";
constexpr const char* STACK_MOVED = "15.0,0.4";
// Over clear floor by the fried egg: far enough above the ground to break a cookie, and not.
constexpr const char* HIGH_DROP = "27.6,4.6";
constexpr const char* LOW_DROP = "27.6,3.0";
constexpr double SETTLE = 1.5;                // seconds for a fall and its hops
constexpr float BUN_GRIP = 0.1f;              // units above the bun's foot: below the pieces that lie on it
constexpr float THIN_SLICE_STACK_Y = -0.55f;  // under the cheese's model: what lies on it overlaps the bun below

constexpr const char* PHARMACY_PATIENT = "C13";  // at the pharmacy counter
constexpr float PHARMACY_VIEW = 30;
constexpr float BELOW_THE_MOUTH = -0.3f;  // units from a held piece's foot

using FoodPlayed = KindPlaytest;

/// The place one unit above the item's foot, where a finger is sure to take it.
std::string Above(BaseItem* item, float up = 0.3f) {
    glm::vec3 at = item->GetNode()->Position();
    return std::to_string(at.x) + "," + std::to_string(at.y + up);
}

}  // namespace

TEST_F(FoodPlayed, PiecesStackOnTheFloorAndAStackCarriedByItsBottomStaysWholeOverARestart) {
    Open(CANTEEN);
    Run("camera " + std::to_string(CANTEEN_VIEW));
    auto* bun = Item<FoodItem>("burger_bun");
    auto* cheese = Item<FoodItem>("cheese");
    auto* patty = Item<FoodItem>("patty");
    ASSERT_TRUE(bun && cheese && patty);

    // Set on the table's plate, the bun takes nothing: it is not on the ground or in a hand.
    Run("drag burger_bun plate 0.3");
    Run("wait " + std::to_string(SETTLE));
    ASSERT_NE(bun->ParentItem(), nullptr);
    Run("drag cheese " + Above(bun) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_NE(cheese->ParentItem(), bun);

    Run("drag burger_bun " + std::string(STACK_PLACE) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    ASSERT_EQ(bun->ParentItem(), nullptr);
    Run("drag cheese " + Above(bun) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_EQ(cheese->ParentItem(), bun);
    EXPECT_EQ(cheese->GetAttachType(), BaseItem::AttachType::StackUp);
    // A thin slice: the next piece reaches down over the bun, as it would on a slice of cheese drawn flat.
    cheese->GetStackPoint()->SetLocalPosition(glm::vec2(0.0f, THIN_SLICE_STACK_Y));
    Run("drag patty " + Above(cheese) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_EQ(patty->ParentItem(), cheese);
    EXPECT_LT(patty->GetNode()->WorldZ(), cheese->GetNode()->WorldZ());  // each piece in front of the one below
    EXPECT_LT(cheese->GetNode()->WorldZ(), bun->GetNode()->WorldZ());
    Picture("food_stack_of_three");

    // Carried by its bottom piece, the stack touches its own top piece on the way: that is no partner, and nothing
    // is ever put under what it carries.
    Run("log");
    glm::vec3 foot = bun->GetNode()->Position();
    Run("drag " + std::to_string(foot.x) + "," + std::to_string(foot.y + BUN_GRIP) + " " + STACK_MOVED + " 0.5");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_EQ(bun->ParentItem(), nullptr);
    EXPECT_EQ(cheese->ParentItem(), bun);
    EXPECT_EQ(patty->ParentItem(), cheese);
    EXPECT_EQ(Run("log")["problems"].dump().find("descendant"), std::string::npos);
    Picture("food_stack_moved");

    Open(CANTEEN);
    bun = Item<FoodItem>("burger_bun");
    cheese = Item<FoodItem>("cheese");
    patty = Item<FoodItem>("patty");
    ASSERT_TRUE(bun && cheese && patty);
    EXPECT_EQ(cheese->ParentItem(), bun);
    EXPECT_EQ(patty->ParentItem(), cheese);
    EXPECT_EQ(patty->GetAttachType(), BaseItem::AttachType::StackUp);
}

TEST_F(FoodPlayed, ACookieBreaksOnlyWhenItFallsFromHighUpAndStaysBrokenOverARestart) {
    Open(CANTEEN);
    Run("camera 26");
    ASSERT_TRUE(Item<FoodItem>("chip_cookie"));
    Run("drag chip_cookie " + std::string(LOW_DROP) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_TRUE(Scene::Get().GetItemById("chip_cookie"));
    EXPECT_FALSE(Scene::Get().GetItemById("cookie_halves"));
    Sounds();

    Run("drag chip_cookie " + std::string(HIGH_DROP) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_FALSE(Scene::Get().GetItemById("chip_cookie"));
    BaseItem* halves = Scene::Get().GetItemById("cookie_halves");
    ASSERT_TRUE(halves);
    EXPECT_TRUE(halves->IsStatic());
    EXPECT_LT(halves->GetNode()->Position().y, 2.6f);  // down on the floor
    auto sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_explode"), sounds.end());
    Picture("food_cookie_broken");

    Open(CANTEEN);
    EXPECT_FALSE(Scene::Get().GetItemById("chip_cookie"));
    EXPECT_TRUE(Scene::Get().GetItemById("cookie_halves"));
}

TEST_F(FoodPlayed, FoodDroppedOnAMouthIsEatenAndGoneForGood) {
    Open(CANTEEN);
    auto* patient = Item<CharacterItem>(PHARMACY_PATIENT);
    ASSERT_TRUE(patient && Item<FoodItem>("fried_egg"));
    Run("camera " + std::to_string(PHARMACY_VIEW));
    Sounds();
    Run("drag fried_egg " + std::string(PHARMACY_PATIENT) + "/Body/Head/Face/Mouth 0.3");
    Run("wait 0.2");
    EXPECT_FALSE(Scene::Get().GetItemById("fried_egg"));
    EXPECT_EQ(patient->GetFace()->state, CharacterItem::FaceState::Eat);
    auto sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_eat"), sounds.end());
    Picture("food_eaten");

    Open(CANTEEN);
    EXPECT_FALSE(Scene::Get().GetItemById("fried_egg"));
}

TEST_F(FoodPlayed, ABurnerBrownsBreadToToastInElevenStepsAndTheToastKeepsItsColourOverARestart) {
    constexpr float STEP = 0.61f;  // seconds: just over one browning step
    constexpr Color32 TOAST{255, 190, 160, 255};
    Open(CANTEEN);
    auto* bread = Item<FoodItem>("bread_slice");
    ASSERT_TRUE(bread);
    EXPECT_EQ(Item<FoodItem>("cheese")->Archive().bodyColor, (Color32{0, 0, 0, 255}));  // white food stores none
    bread->StartBurn();
    for (int step = 1; step <= 10; ++step) bread->Burn(STEP);
    EXPECT_EQ(bread->BodyColor(), (Color32{255, 195, 165, 255}));
    bread->Burn(STEP);
    EXPECT_EQ(bread->BodyColor(), TOAST);
    bread->Burn(STEP);
    EXPECT_EQ(bread->BodyColor(), TOAST);
    Run("camera 16");
    Picture("food_toast");

    Open(CANTEEN);
    bread = Item<FoodItem>("bread_slice");
    ASSERT_TRUE(bread);
    EXPECT_EQ(bread->BodyColor(), TOAST);
    EXPECT_EQ(Item<FoodItem>("cheese")->BodyColor(), (Color32{255, 255, 255, 255}));
}

TEST_F(FoodPlayed, CheeseOnBreadMakesASandwichAndAPattyInABunABurger) {
    Open(CANTEEN);
    Run("camera " + std::to_string(CANTEEN_VIEW));
    Run("drag bread_slice " + std::string(STACK_PLACE) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    Run("drag cheese " + Above(Item<FoodItem>("bread_slice")) + " 0.3");
    Run("wait 0.2");
    EXPECT_FALSE(Scene::Get().GetItemById("bread_slice"));
    EXPECT_TRUE(Scene::Get().GetItemById("cheese_sandwich"));
    Run("drag burger_bun " + std::string(STACK_MOVED) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    Run("drag patty " + Above(Item<FoodItem>("burger_bun")) + " 0.3");
    Run("wait 0.2");
    EXPECT_TRUE(Scene::Get().GetItemById("burger"));
    Picture("food_sandwich_and_burger");
}

TEST_F(FoodPlayed, HeldInAPatientsHandABunTakesAPattyOnTopAndKeepsItThere) {
    Open(CANTEEN);
    auto* patient = Item<CharacterItem>(PHARMACY_PATIENT);
    ASSERT_TRUE(patient);
    Run("camera " + std::to_string(PHARMACY_VIEW));
    Run("drag burger_bun " + std::string(PHARMACY_PATIENT) + "/Body/LeftHand/UpperArm/LowerArm 0.3");
    Run("wait " + std::to_string(SETTLE));
    auto* bun = Item<FoodItem>("burger_bun");
    ASSERT_TRUE(bun);
    ASSERT_EQ(bun->ParentItem(), patient);
    Run("drag patty " + Above(bun, BELOW_THE_MOUTH) + " 0.3");  // not so high that she eats it
    Run("wait " + std::to_string(SETTLE));
    auto* patty = Item<FoodItem>("patty");
    ASSERT_TRUE(patty);
    EXPECT_EQ(patty->ParentItem(), bun);
    EXPECT_EQ(bun->ParentItem(), patient);
    EXPECT_FALSE(Scene::Get().GetItemById("burger"));
    Picture("food_stack_in_hand");
}

TEST_F(FoodPlayed, APieceHeldInAHandThatTurnsIntoItsPreparedFormAsItIsStackedOnStaysInThatHand) {
    Open(CANTEEN);
    auto* patient = Item<CharacterItem>(PHARMACY_PATIENT);
    ASSERT_TRUE(patient);
    Run("camera " + std::to_string(PHARMACY_VIEW));
    Run("drag burger_bun " + std::string(PHARMACY_PATIENT) + "/Body/LeftHand/UpperArm/LowerArm 0.3");
    Run("wait " + std::to_string(SETTLE));
    auto* bun = Item<FoodItem>("burger_bun");
    ASSERT_TRUE(bun && bun->ParentItem() == patient);
    BaseItem::AttachType hand = bun->GetAttachType();
    // A bun whose prepared form is the whole burger, as a record may say.
    auto prepared = std::make_shared<ItemData>(*bun->itemData());
    prepared->changeId = "burger";
    bun->Archive().itemData = prepared;

    Run("drag patty " + Above(bun, BELOW_THE_MOUTH) + " 0.3");
    Run("wait " + std::to_string(SETTLE));
    EXPECT_FALSE(Scene::Get().GetItemById("burger_bun"));
    BaseItem* burger = Scene::Get().GetItemById("burger");
    ASSERT_TRUE(burger);
    EXPECT_EQ(burger->ParentItem(), patient);
    EXPECT_EQ(burger->GetAttachType(), hand);
    auto* patty = Item<FoodItem>("patty");
    ASSERT_TRUE(patty);
    EXPECT_EQ(patty->ParentItem(), burger);
    Picture("food_prepared_in_hand");
}
