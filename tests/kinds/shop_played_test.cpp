/*
 * Works the entrance hall's shop machines by finger and checks their stock, pictures, digits and
 * sounds. The machines that give things out are judged through Made(), which follows the indexes
 * in the maker's archive to the items still in the scene, while Remove() takes one away to free a
 * place. Where a test opens the entrance a second time, it fetches its item pointers again and
 * checks what was kept. Reading the sounds empties their log, so a test that looks for two names
 * in the same stretch stores the list first.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "kind_playtest.h"
#include "kinds/everyday/shop/atm_item.h"
#include "kinds/everyday/shop/gem_box_item.h"
#include "kinds/everyday/shop/pos_item.h"
#include "kinds/everyday/shop/select_create_item_item.h"
#include "kinds/everyday/shop/vending_machine_box_item.h"
#include "kinds/everyday/shop/vending_machine_item.h"

// The entrance hall's gift shop and drinks machine under a real finger, and what they remember after a restart.
namespace {

constexpr int ENTRANCE = 1;
constexpr float GIFT_SHOP_X = 40.5f;
constexpr float WAITING_ROOM_X = 26.5f;
constexpr int SWIPE_STEPS = 8;               // frames each way
constexpr glm::vec2 CARD_REST{38.9f, 0.4f};  // a clear spot of the shop's floor
constexpr const char* SETTLE = "wait 1.5";

struct ShopPlayed : KindPlaytest {
    // Goes through the global event with the item's index and does not call the maker, which has
    // to notice the loss by itself. The short wait lets the game act on it before the next check.
    void Remove(BaseItem* item) {
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(item->Index())));
        Run("wait 0.1");
    }
    /// The items that `maker` made and that still exist, in the order they were made.
    std::vector<BaseItem*> Made(BaseItem* maker) {
        std::vector<BaseItem*> made;
        // An index whose item is gone gives null and is passed over, so the size is the number
        // still about, not the number ever made.
        for (uint32_t index : maker->Archive().createIndexs)
            if (BaseItem* item = Scene::Get().GetItem(index)) made.push_back(item);
        return made;
    }
    /// The three digits a terminal shows, as their sprites' names.
    /// One finger carries the card from where it lies over the terminal and back, and lets it go there.
    void Swipe() {
        // Both centres are read before the finger goes down, because the card moves with it
        // afterwards.
        glm::vec2 card = Scene::Get().GetItemById("credit_card")->Coll()->WorldCentre();
        glm::vec2 terminal = Scene::Get().GetItemById("pos")->Coll()->WorldCentre();
        auto finger = [&](const char* what, glm::vec2 at) {
            Run(std::string(what) + " 0 " + std::to_string(at.x) + " " + std::to_string(at.y));
        };
        finger("down", card);
        // Small steps carry the card along the line instead of jumping: step 4 of 8 is half way,
        // step 8 is exactly on the terminal's centre.
        for (int step = 1; step <= SWIPE_STEPS; ++step)
            finger("move", card + (terminal - card) * (static_cast<float>(step) / SWIPE_STEPS));
        Run("wait 0.1");
        // The way back ends at the fixed resting spot, not where the card was picked up, so the
        // next swipe starts from a clear place.
        for (int step = 1; step <= SWIPE_STEPS; ++step)
            finger("move", terminal + (CARD_REST - terminal) * (static_cast<float>(step) / SWIPE_STEPS));
        Run("up 0");
        Run("wait 0.3");
    }
    // Joins the names of the three digit sprites in node order, which relies on each being named
    // after its digit: a terminal at 0 reads "000". A digit without a sprite adds "?", so it fails
    // a comparison instead of crashing.
    std::string Digits(BaseItem* terminal) {
        std::string shown;
        for (const char* digit : {"Num/0", "Num/1", "Num/2"}) {
            auto* renderer = terminal->Model()->Find(digit)->GetComponent<engine::SpriteRenderer>();
            shown += renderer->sprite ? renderer->sprite->name : "?";
        }
        return shown;
    }
};

}  // namespace

TEST_F(ShopPlayed, TheCashMachineGivesThreeCoinsThenShowsEmptyUntilOneLeavesAndKeepsItsCountAcrossARestart) {
    Open(ENTRANCE);
    Run("camera " + std::to_string(GIFT_SHOP_X));
    auto* atm = Item<ATMItem>("atm");
    ASSERT_TRUE(atm);
    EXPECT_FALSE(Shown(atm, "Empty"));
    Picture("atm_full");
    Sounds();
    for (int tap = 0; tap < 3; ++tap) {
        Run("tap atm");
        Run(SETTLE);  // the coin has fallen clear of the machine
        // Kept in a variable because two names are looked for and a second call would find the log
        // already emptied.
        std::vector<std::string> sounds = Sounds();
        EXPECT_TRUE(Heard(sounds, "sound_atm")) << tap;
        EXPECT_FALSE(Heard(sounds, "sound_atm_error")) << tap;
    }
    ASSERT_EQ(Made(atm).size(), 3u);
    for (BaseItem* coin : Made(atm)) {
        EXPECT_EQ(coin->Id(), "coin");
        EXPECT_NEAR(coin->GetNode()->Position().y, atm->GetNode()->Position().y, 0.3f) << "a coin lands on the floor";
    }
    // The third coin empties the machine at once, without waiting for a refused tap.
    EXPECT_EQ(atm->GetState(), ATMItem::State::Empty);
    EXPECT_TRUE(Shown(atm, "Empty"));
    Picture("atm_empty");
    Run("tap atm");
    EXPECT_TRUE(Heard(Sounds(), "sound_atm_error"));
    EXPECT_EQ(Made(atm).size(), 3u);

    Open(ENTRANCE);
    atm = Item<ATMItem>("atm");
    ASSERT_TRUE(atm);
    EXPECT_TRUE(Shown(atm, "Empty")) << "the stock is kept across a restart";
    // The coins made before the restart are still found through the archive, so the limit goes on
    // counting them.
    Remove(Made(atm).front());
    EXPECT_FALSE(Shown(atm, "Empty")) << "a coin that left makes room for another";
    Run("camera " + std::to_string(GIFT_SHOP_X));
    Sounds();
    Run("tap atm");
    EXPECT_TRUE(Heard(Sounds(), "sound_atm"));
    // Two coins were left and this tap makes the third, so the machine is empty again straight
    // away.
    EXPECT_EQ(Made(atm).size(), 3u);
    EXPECT_TRUE(Shown(atm, "Empty"));
}

TEST_F(ShopPlayed, ATappedTerminalAsksForAnAmountThatASwipedCardCountsDownOnce) {
    Open(ENTRANCE);
    Run("camera " + std::to_string(GIFT_SHOP_X));
    auto* terminal = Item<POSItem>("pos");
    ASSERT_TRUE(terminal);
    // What the terminal shows before any tap, kept to compare with after the restart.
    std::string template_digits = Digits(terminal);
    Sounds();
    Run("tap pos");
    EXPECT_TRUE(Heard(Sounds(), "sound_btn_1"));
    // The amount is not known beforehand, so its range is checked: MIN_NUM is allowed, MAX_NUM is
    // not.
    int amount = terminal->Number();
    EXPECT_GE(amount, POSItem::MIN_NUM);
    EXPECT_LT(amount, POSItem::MAX_NUM);
    char shown[4];
    // Pads with zeros to match the three digit nodes. The buffer has room for three characters and
    // the terminator, and snprintf cuts anything longer.
    std::snprintf(shown, sizeof shown, "%03d", amount);
    EXPECT_EQ(Digits(terminal), shown);
    Picture("pos_amount");

    Swipe();
    EXPECT_TRUE(Heard(Sounds(), "sound_pos")) << "the card was swiped over the terminal";
    EXPECT_TRUE(terminal->IsCounting());
    // Strictly between 0 and the amount proves the count is caught under way, after the waiting
    // that Swipe() itself does. A much faster count-down would break this check and the second
    // swipe below.
    EXPECT_LT(terminal->Number(), amount);
    EXPECT_GT(terminal->Number(), 0);
    Picture("pos_counting");
    Swipe();
    EXPECT_FALSE(Heard(Sounds(), "sound_pos")) << "a swipe during the count-down does not restart it";
    Run("wait 1");
    EXPECT_FALSE(terminal->IsCounting());
    EXPECT_EQ(terminal->Number(), 0);
    EXPECT_EQ(Digits(terminal), "000");
    Swipe();
    EXPECT_TRUE(Heard(Sounds(), "sound_pos")) << "a terminal at 0 still takes the card";
    Run("wait 1.5");
    EXPECT_EQ(terminal->Number(), 0);

    Open(ENTRANCE);
    terminal = Item<POSItem>("pos");
    ASSERT_TRUE(terminal);
    EXPECT_EQ(Digits(terminal), template_digits) << "the amount is not kept";
}

TEST_F(ShopPlayed, ADrinksSlotGivesTwoCansIntoTheTrayThenHidesUntilOneLeaves) {
    Open(ENTRANCE);
    Run("camera " + std::to_string(WAITING_ROOM_X));
    auto* machine = Item<VendingMachineItem>("vending_machine");
    auto* slot = Item<VendingMachineBoxItem>("vending_slot_juice");
    ASSERT_TRUE(machine && slot);
    ASSERT_EQ(slot->ParentItem(), machine);
    Picture("vending_full");
    Run("tap vending_slot_juice");
    Run(SETTLE);
    // The slot is the maker, so the can is looked up in the slot's archive, although the machine
    // becomes its parent.
    ASSERT_EQ(Made(slot).size(), 1u);
    BaseItem* can = Made(slot).front();
    EXPECT_EQ(can->Id(), "can_juice");
    EXPECT_EQ(can->ParentItem(), machine) << "the can lands in the tray";
    Picture("vending_delivered");
    Run("tap vending_slot_juice");
    Run(SETTLE);
    EXPECT_EQ(Made(slot).size(), 2u);
    EXPECT_FALSE(slot->Model()->ActiveSelf()) << "the slot is sold out";
    Picture("vending_sold_out");
    Run("tap vending_slot_juice");
    Run(SETTLE);
    EXPECT_EQ(Made(slot).size(), 2u) << "a hidden slot cannot be touched";

    Open(ENTRANCE);
    slot = Item<VendingMachineBoxItem>("vending_slot_juice");
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->Model()->ActiveSelf()) << "the stock is kept across a restart";
    Remove(Made(slot).front());
    // The slot has to notice a can leaving while its own model is inactive, or it would stay
    // hidden for good.
    EXPECT_TRUE(slot->Model()->ActiveSelf());
    Run("camera " + std::to_string(WAITING_ROOM_X));
    Run("tap vending_slot_juice");
    EXPECT_EQ(Made(slot).size(), 2u);
}

TEST_F(ShopPlayed, TheGiftMachineCyclesItsPicturesAndItsButtonMakesTheGiftShownUntilThreeAreAbout) {
    Open(ENTRANCE);
    Run("camera " + std::to_string(GIFT_SHOP_X));
    auto* selector = Item<SelectCreateItemItem>("gift_selector");
    ASSERT_TRUE(selector);
    const std::vector<std::string> gifts{"bouquet", "get_well_card", "toy_plane"};
    Picture("gift_selector_bouquet");
    // Four taps over three gifts show 1, 2, 0 and 1, which proves the wrap and leaves the card
    // chosen for the button below.
    for (int tap = 1; tap <= 4; ++tap) {
        Run("tap gift_selector/Displayer");
        EXPECT_EQ(selector->SelectIndex(), tap % 3) << tap;
        for (size_t i = 0; i < gifts.size(); ++i)
            EXPECT_EQ(Shown(selector, "Displayer/" + gifts[i]), static_cast<int>(i) == tap % 3) << tap;
    }
    EXPECT_TRUE(Heard(Sounds(), "sound_btn_1"));
    Picture("gift_selector_card");

    auto button = Run("node gift_selector/BtnConfirm");
    // Down and up are sent separately, since a whole tap would be over before the pressed look
    // could be checked.
    Run("down 0 " + std::to_string(button["x"].get<float>()) + " " + std::to_string(button["y"].get<float>()));
    EXPECT_TRUE(Shown(selector, "BtnConfirm/Down"));
    EXPECT_FALSE(Shown(selector, "BtnConfirm/Up"));
    Picture("gift_selector_pressed");
    Run("up 0");
    EXPECT_FALSE(Shown(selector, "BtnConfirm/Down"));
    EXPECT_TRUE(Shown(selector, "BtnConfirm/Up"));
    std::vector<std::string> sounds = Sounds();
    EXPECT_TRUE(Heard(sounds, "sound_explode"));
    Run(SETTLE);
    ASSERT_EQ(Made(selector).size(), 1u);
    EXPECT_EQ(Made(selector).front()->Id(), "get_well_card");
    // The comma keeps both commands in the loop, so each gift settles before the next press. With
    // the one already made, that gives three.
    for (int press = 0; press < 2; ++press) Run("tap gift_selector/BtnConfirm"), Run(SETTLE);
    EXPECT_EQ(Made(selector).size(), 3u);
    Picture("gift_selector_made");
    Run("tap gift_selector/BtnConfirm");
    EXPECT_TRUE(Heard(Sounds(), "sound_error"));
    EXPECT_EQ(Made(selector).size(), 3u);

    Open(ENTRANCE);
    selector = Item<SelectCreateItemItem>("gift_selector");
    ASSERT_TRUE(selector);
    // The four taps above left index 1, which differs from the bouquet shown at the start.
    EXPECT_EQ(selector->SelectIndex(), 1) << "the picture shown is kept";
    EXPECT_TRUE(Shown(selector, "Displayer/get_well_card"));
    EXPECT_FALSE(Shown(selector, "Displayer/bouquet"));
    EXPECT_EQ(Made(selector).size(), 3u);
}

TEST_F(ShopPlayed, TheLuckyBoxNeverGivesOnItsFirstTwoTapsAndGivesNoMoreThanItsPrizesAtOnce) {
    Open(ENTRANCE);
    Run("camera " + std::to_string(GIFT_SHOP_X));
    auto* box = Item<GemBoxItem>("gem_box");
    ASSERT_TRUE(box);
    Sounds();
    for (int tap = 0; tap < 2; ++tap) Run("tap gem_box");
    EXPECT_TRUE(Made(box).empty());
    EXPECT_TRUE(Heard(Sounds(), "sound_gem_box_1"));
    Picture("gem_box_sparkle");
    int taps = 2;
    // It is not fixed which tap gives the prize, so the loop goes on until one exists. The bound
    // of 200 makes a box that never gives fail instead of hanging.
    for (; Made(box).empty() && taps < 200; ++taps) Run("tap gem_box");
    ASSERT_EQ(Made(box).size(), 1u) << "a prize comes in the end";
    EXPECT_TRUE(Heard(Sounds(), "sound_explode"));
    Run(SETTLE);
    Picture("gem_box_prize");
    for (int tap = 0; tap < 2; ++tap) Run("tap gem_box");
    EXPECT_EQ(Made(box).size(), 1u) << "after a prize the count starts again";
    // The tap count runs on from the first loop: a first prize on the sixth tap leaves it at 6,
    // and up to 394 more are allowed here.
    for (; Made(box).size() < 2 && taps < 400; ++taps) Run("tap gem_box");
    ASSERT_EQ(Made(box).size(), 2u);
    Sounds();
    // Five taps are more than the two that never give, so a third prize would have had its chance.
    for (int tap = 0; tap < 5; ++tap) Run("tap gem_box");
    std::vector<std::string> sounds = Sounds();
    EXPECT_TRUE(Heard(sounds, "sound_atm_error")) << "every prize is about";
    EXPECT_FALSE(Heard(sounds, "sound_gem_box_1"));
    EXPECT_EQ(Made(box).size(), 2u);
}
