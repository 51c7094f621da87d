#include "engine/physics/collider.h"
#include "framework/animation/frame_animation.h"
#include "kind_playtest.h"
#include "kinds/everyday/treasure/treasure_item.h"
#include "kinds/everyday/treasure/treasure_key_box_item.h"
#include "kinds/everyday/treasure/treasure_key_item.h"

// The park's treasure hunt under a real finger: the three pieces found about the park go into the key board, and the
// chest opens for good.
namespace {

constexpr int PARK = 6;
constexpr const char* HOLD = " 0.3";
constexpr float OVER_SLOT = 0.7f;   // units above a slot's foot
constexpr float OVER_CHEST = 1.6f;  // units above the chest's foot, over its open top
constexpr const char* SETTLE = "wait 1.5";

struct TreasurePlayed : KindPlaytest {
    /// Carries a piece from where it lies about the park onto the grass by the key board, then into a slot of the
    /// board, with the camera on each stretch so that the finger never runs into the screen's edge.
    void Fit(const std::string& piece, const std::string& slot) {
        float board = Scene::Get().GetItemById("key_board")->GetNode()->Position().x;
        float from = Scene::Get().GetItemById(piece)->GetNode()->Position().x;
        std::string grass = std::to_string(board - 1.0f) + ",1";
        Run("camera " + std::to_string((from + board) / 2));
        Run("drag " + piece + " " + grass + HOLD);
        Run(SETTLE);
        Run("camera " + std::to_string(board));
        // Held by its middle, the piece hangs below the finger: the finger goes over the top of the slot.
        glm::vec3 over = Scene::Get().GetItemById(slot)->GetNode()->Position();
        Run("drag " + piece + " " + std::to_string(over.x) + "," + std::to_string(over.y + OVER_SLOT) + HOLD);
        Run(SETTLE);
    }
    bool Holds(const std::string& slot, const std::string& piece) {
        BaseItem* held = Scene::Get().GetItemById(piece);
        return held && held->ParentItem() == Scene::Get().GetItemById(slot);
    }
    FrameAnimation* Door(TreasureItem* chest) {
        return chest->Model()->Find("Front/Door")->GetComponent<FrameAnimation>();
    }
};

}  // namespace

TEST_F(TreasurePlayed, TheChestOpensForGoodWhenTheLastPieceIsInItsSlotAndTakesThingsAfterARestart) {
    Open(PARK);
    auto* chest = Item<TreasureItem>("treasure_chest");
    auto* board = Item<TreasureKeyItem>("key_board");
    ASSERT_TRUE(chest && board);
    ASSERT_EQ(board->ChildItems().size(), 3u);
    EXPECT_EQ(chest->GetState(), TreasureItem::State::Close);
    Run("camera " + std::to_string(board->GetNode()->Position().x - 1.0f));
    Picture("treasure_closed");

    Fit("gem_moon", "key_slot_star");
    EXPECT_FALSE(Holds("key_slot_star", "gem_moon")) << "the moon does not fit the star's slot";
    Sounds();
    Fit("gem_moon", "key_slot_moon");
    EXPECT_TRUE(Holds("key_slot_moon", "gem_moon"));
    std::vector<std::string> sounds = Sounds();
    EXPECT_TRUE(Heard(sounds, "sound_embed"));
    EXPECT_TRUE(Heard(sounds, "sound_blink"));
    Fit("gem_heart", "key_slot_heart");
    EXPECT_TRUE(Holds("key_slot_heart", "gem_heart"));
    EXPECT_EQ(chest->GetState(), TreasureItem::State::Close) << "one slot is still empty";
    Picture("treasure_two_pieces");
    Fit("gem_star", "key_slot_star");
    ASSERT_TRUE(Holds("key_slot_star", "gem_star"));
    EXPECT_EQ(chest->GetState(), TreasureItem::State::Open);
    Run("wait 0.5");
    EXPECT_EQ(Door(chest)->CurrentFrame(), Door(chest)->MaxFrame()) << "the lid has swung open";
    EXPECT_FALSE(chest->Coll()->Enabled()) << "an open chest is no longer touched or carried";
    Picture("treasure_open");

    Run("drag gem_star 40,0.5" + std::string(HOLD));
    Run(SETTLE);
    EXPECT_FALSE(Holds("key_slot_star", "gem_star"));
    EXPECT_EQ(chest->GetState(), TreasureItem::State::Open) << "taking a piece out does not shut it";

    Open(PARK);
    chest = Item<TreasureItem>("treasure_chest");
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->GetState(), TreasureItem::State::Open);
    EXPECT_EQ(Door(chest)->CurrentFrame(), Door(chest)->MaxFrame()) << "the lid shows open at once";
    EXPECT_TRUE(Holds("key_slot_moon", "gem_moon"));
    EXPECT_TRUE(Holds("key_slot_heart", "gem_heart"));
    Sounds();
    glm::vec3 chestAt = chest->GetNode()->Position();
    Run("camera " + std::to_string(chestAt.x));
    Run("drag gem_star " + std::to_string(chestAt.x) + "," + std::to_string(chestAt.y + OVER_CHEST) + HOLD);
    Run(SETTLE);
    EXPECT_TRUE(Holds("treasure_chest", "gem_star")) << "the open chest takes things";
    Picture("treasure_holding");
}
