/*
 * Builds shop, treasure and paint items one at a time in a small scene and leaves out something
 * they normally work with. Touches, strokes and attachments are direct method calls, and the
 * outcome is read from the list of made items, the sounds, the log and the packed state. What can
 * be created depends on the scene's list of known records, which the fixture starts with one
 * entry.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "../items/item_scene.h"
#include "data/archive_object.h"
#include "engine/audio/audio_device.h"
#include "engine/log.h"
#include "framework/consts/attribute_name.h"
#include "kinds/everyday/paint/paint_board_item.h"
#include "kinds/everyday/shop/atm_item.h"
#include "kinds/everyday/shop/credit_card_item.h"
#include "kinds/everyday/shop/gem_box_item.h"
#include "kinds/everyday/shop/select_create_item_item.h"
#include "kinds/everyday/shop/vending_machine_box_item.h"
#include "kinds/everyday/shop/vending_machine_item.h"
#include "kinds/everyday/treasure/treasure_item.h"
#include "kinds/everyday/treasure/treasure_key_box_item.h"
#include "kinds/everyday/treasure/treasure_key_item.h"

// Shop, treasure and paint kinds whose partner (the machine, the chest, a button, a drawing part) is missing or was
// removed: each skips only the step that needs it.
namespace {

// Starts with a quiet log, a record for "can" and an empty list of sounds. The sounds belong to
// the audio device and not to the fixture, so any left from before are taken away here.
struct MissingPartners : ItemScene {
    MissingPartners() {
        engine::Log::SetQuiet(true);
        // A maker can only create what the scene has a record for; "can" is the product that the
        // shop makers below are given.
        known.push_back(Config("can", [](ItemData& c) { c.canDestroy = true; }));
        engine::AudioDevice::TakePlayedClips();
    }
    // Builds a maker that can be touched but not dragged, at (2, 0). An empty list of products
    // makes it one without stock; amount is how many it may have about.
    template <typename Kind>
    Kind* Maker(const std::string& id, int scriptType, std::vector<std::string> makes, int amount = 2) {
        return Make<Kind>(Config(id,
                                 [&](ItemData& c) {
                                     c.scriptType = scriptType;
                                     c.canDrag = false;
                                     c.canTouch = true;
                                     c.createIds = std::move(makes);
                                     c.createAmount = amount;
                                 }),
                          {2.0f, 0.0f});
    }
    // Takes the whole list of played sounds with each call, so a sound is found once and any
    // others played with it are dropped. To ask about two sounds of one step, take the list once
    // and search that.
    static bool Heard(const std::string& sound) {
        auto played = engine::AudioDevice::TakePlayedClips();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
    TouchEventData touch;
};

}  // namespace

TEST_F(MissingPartners, ShopMakersWithoutTheirMachineButtonsOrStockMakeNothingAndSaySo) {
    auto* loose = Maker<VendingMachineBoxItem>("loose_slot", ItemScriptTypeConst::VENDING_MACHINE_BOX, {"can"});
    ASSERT_TRUE(loose);
    loose->QuicklyTouch(touch);
    EXPECT_TRUE(loose->Archive().createIndexs.empty()) << "a slot on no machine makes nothing";

    auto* machine = Make<VendingMachineItem>(ShelfConfig("machine"), {5.0f, 0.0f});
    auto* slot = Maker<VendingMachineBoxItem>("slot", ItemScriptTypeConst::VENDING_MACHINE_BOX, {"can"});
    // The slot is made at x 2 and the machine stands at 5. Attaching the slot is what gives it a
    // machine to deliver through.
    ASSERT_TRUE(machine && slot && machine->AttachItem(slot, DepthType::Front, BaseItem::AttachType::Place, true));
    engine::Log::TakeProblems();
    slot->QuicklyTouch(touch);
    ASSERT_EQ(slot->Archive().createIndexs.size(), 1u) << "a machine without a delivery point delivers all the same";
    EXPECT_TRUE(LoggedQuietly("machine未配置创建点"))
        << "told through the game's own log, which a shipped game keeps quiet";
    // The can lies at the machine's x of 5 and not at 2, where the slot was made, which shows
    // whose place is used when the delivery point is missing.
    EXPECT_NEAR(Where(GetItem(slot->Archive().createIndexs[0])).x, 5.0f, 0.01f) << "at its own place";

    // Both are given an empty list of products, so a touch has nothing to hand out and has to
    // answer with the error sound.
    auto* dry = Maker<ATMItem>("dry_atm", ItemScriptTypeConst::ATM, {});
    auto* box = Maker<GemBoxItem>("dry_box", ItemScriptTypeConst::GEM_BOX, {});
    ASSERT_TRUE(dry && box);
    dry->QuicklyTouch(touch);
    EXPECT_TRUE(Heard("sound_atm_error"));
    Seconds(0.2f);  // past the guard against one sound twice at once
    box->QuicklyTouch(touch);
    EXPECT_TRUE(Heard("sound_atm_error"));

    auto* blind =
        Maker<SelectCreateItemItem>("selector_without_panel", ItemScriptTypeConst::SELECT_CREATE_ITEM, {"can"});
    ASSERT_TRUE(blind);
    // The quick touch and the press are both tried, as either could be the way to the button that
    // this drawing does not have.
    blind->QuicklyTouch(touch);
    blind->TouchDown(touch);
    blind->TouchUp(touch);
    EXPECT_EQ(blind->SelectIndex(), 0);
    EXPECT_TRUE(blind->Archive().createIndexs.empty()) << "without its button nothing is pressed";
    ArchiveObject packed;
    blind->PackData(packed);
    EXPECT_EQ(packed.GetInt(AttributeName::STATE), 0);

    auto* card = Make<CreditCardItem>(Config("card"), {8.0f, 0.0f});
    ASSERT_TRUE(card);
    // First a collider whose item is the cash machine, then one with neither collider nor item.
    // The card has to check what it met before it treats it as a terminal.
    card->OnItemTriggerEnter(ColliderData(dry->Coll(), dry));
    card->OnItemTriggerEnter(ColliderData(nullptr, static_cast<BaseItem*>(nullptr)));
    EXPECT_FALSE(Heard("sound_pos")) << "a card over anything but a terminal pays nothing";
}

TEST_F(MissingPartners, AFullKeyBoardWithoutAChestAndAChestWithoutALidStillDoWhatTheyCan) {
    auto slotConfig = Config("slot", [](ItemData& c) {
        c.scriptType = ItemScriptTypeConst::TREASURE_KEY_BOX;
        c.canDrag = false;
        c.canPlaceTypes = std::vector<int32_t>{21};
        // Room for a single piece: one is enough to fill the slot, and with it a board that has
        // only this slot.
        c.placeAmount = 1;
    });
    auto* board = Make<TreasureKeyItem>(ShelfConfig("board"), {3.0f, 0.0f});
    auto* slot = Make<TreasureKeyBoxItem>(slotConfig, {3.0f, 1.0f});
    auto* piece = Make(Config("piece", [](ItemData& c) { c.placeType = 21; }), {3.0f, 1.0f});
    ASSERT_TRUE(board && slot && piece);
    ASSERT_TRUE(board->AttachItem(slot, DepthType::Front, BaseItem::AttachType::Place, true));
    // With false as the last argument this counts as play, so the piece is heard going in; the
    // loose slot below is given true and stays silent.
    EXPECT_TRUE(slot->AttachItem(piece, DepthType::Ahead, BaseItem::AttachType::Place, false))
        << "the last piece goes in though there is no chest to open";
    EXPECT_TRUE(Heard("sound_embed"));

    auto* loose = Make<TreasureKeyBoxItem>(slotConfig, {6.0f, 1.0f});
    auto* other = Make(Config("other", [](ItemData& c) { c.placeType = 21; }), {6.0f, 1.0f});
    ASSERT_TRUE(loose && other);
    EXPECT_TRUE(loose->AttachItem(other, DepthType::Ahead, BaseItem::AttachType::Place, true))
        << "a slot on no board takes its piece, silently while the place is built";
    EXPECT_FALSE(Heard("sound_embed"));

    auto* chest = Make<TreasureItem>(Config("lidless_chest",
                                            [](ItemData& c) {
                                                c.scriptType = ItemScriptTypeConst::TREASURE;
                                                c.canPlaceTypes = std::vector<int32_t>{0};
                                            }),
                                     {9.0f, 0.0f});
    ASSERT_TRUE(chest);
    // There is no lid to move, but the state still goes to Open, the collider is switched off, and
    // the state is packed as 1.
    chest->OpenStatue();
    EXPECT_EQ(chest->GetState(), TreasureItem::State::Open);
    EXPECT_FALSE(chest->Coll()->Enabled());
    ArchiveObject packed;
    chest->PackData(packed);
    EXPECT_EQ(packed.GetInt(AttributeName::STATE), 1);
}

TEST_F(MissingPartners, ABoardWithoutItsPaperIgnoresStrokesAndStillKeepsItsColour) {
    auto* board = Make<PaintBoardItem>(Config("paperless",
                                              [](ItemData& c) {
                                                  c.scriptType = ItemScriptTypeConst::PAINT_BOARD;
                                                  c.canDrag = false;
                                                  c.color = Color32{1, 2, 3, 255};
                                              }),
                                       {0.0f, 3.0f});
    ASSERT_TRUE(board);
    // A point half a unit above the board's own position, used for the whole stroke of down, move
    // and up.
    TouchEventData finger{{0.0f, 3.5f}, false, 0};
    board->PaintDown(finger, board->paintColor);
    board->PaintMove(finger, board->paintColor);
    board->PaintUp(finger, board->paintColor);
    board->Eraser({-1.0f, 3.0f}, {1.0f, 4.0f});
    // Lets two frames pass, so that drawing work put off to a later frame would also meet the
    // missing paper.
    Frames(2);
    EXPECT_FALSE(board->ShowsDrawing());
    // With no paper to measure against, any point maps to pixel (0, 0).
    EXPECT_EQ(board->PixelAt(finger.curPos), glm::ivec2(0, 0));
    ArchiveObject packed;
    board->PackData(packed);
    // The green part of the record's colour (1, 2, 3), kept although nothing can be drawn.
    EXPECT_EQ(packed.GetInt(AttributeName::COLOR_G), 2);
}

TEST_F(MissingPartners, AGiftMachineBackWithAPictureBeyondItsPanelShowsTheFirstAndAPictureOfNoGiftMakesNothing) {
    auto config = Config("gift_selector", [](ItemData& c) {
        c.scriptType = ItemScriptTypeConst::SELECT_CREATE_ITEM;
        c.canDrag = false;
        c.canTouch = true;
        c.createIds = std::vector<std::string>{"bouquet", "get_well_card", "toy_plane"};
        c.createAmount = 3;
    });
    engine::Node* own = Copy("prefabs/model/gift_selector", {4.0f, 0.0f});
    ASSERT_TRUE(own);
    auto record = ItemArchiveData::CreateBasicData(config, 0, 4.0f, 0.0f);
    // Stands for a kept choice that the panel does not have. It has to be set before Start, which
    // is where the selector takes its picture from the record; 5 then falls back to 0, the
    // bouquet.
    record->state = 5;
    auto* selector = own->AddComponent<SelectCreateItemItem>();
    Start(selector, record);
    EXPECT_EQ(selector->SelectIndex(), 0);
    EXPECT_TRUE(selector->Model()->Find("Displayer/bouquet")->ActiveSelf());
    EXPECT_FALSE(selector->Model()->Find("Displayer/toy_plane")->ActiveSelf());

    // Nothing of the three can be made here: a press of the button makes nothing and is silent.
    TouchEventData press{glm::vec2(selector->Model()->Find("BtnConfirm")->Position()), false, 0};
    selector->TouchDown(press);
    EXPECT_TRUE(selector->Model()->Find("BtnConfirm/Down")->ActiveSelf()) << "the button was pressed";
    selector->TouchUp(press);
    EXPECT_TRUE(selector->Archive().createIndexs.empty());
    // Taken once and counted twice; asking Heard for the first sound would have emptied the list
    // before the second.
    auto played = engine::AudioDevice::TakePlayedClips();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sound_explode"), 0);
    EXPECT_EQ(std::count(played.begin(), played.end(), "sound_error"), 0);
}

TEST_F(MissingPartners, AGiftMachineMakesThePictureShownEvenWhenItsRecordListsNothingToMake) {
    // Makes the bouquet something the scene can create. In the test above no such record is added,
    // and there the same press makes nothing.
    known.push_back(Config("bouquet"));
    auto config = Config("gift_selector", [](ItemData& c) {
        c.scriptType = ItemScriptTypeConst::SELECT_CREATE_ITEM;
        c.canDrag = false;
        c.canTouch = true;
        // The list of products is left unset on purpose, so the name of the picture shown is the
        // one source for what to make.
        c.createAmount = 1;
    });
    engine::Node* own = Copy("prefabs/model/gift_selector", {4.0f, 0.0f});
    ASSERT_TRUE(own);
    auto* selector = own->AddComponent<SelectCreateItemItem>();
    Start(selector, ItemArchiveData::CreateBasicData(config, 0, 4.0f, 0.0f));
    ASSERT_TRUE(selector->Model()->Find("Displayer/bouquet")->ActiveSelf());

    TouchEventData press{glm::vec2(selector->Model()->Find("BtnConfirm")->Position()), false, 0};
    selector->TouchDown(press);
    selector->TouchUp(press);
    ASSERT_EQ(selector->Archive().createIndexs.size(), 1u) << "the picture names the gift";
    EXPECT_EQ(GetItem(selector->Archive().createIndexs.front())->Id(), "bouquet");
    EXPECT_TRUE(Heard("sound_explode"));

    // The same press again, now with one bouquet about and an amount of 1: it is refused with the
    // error sound and the list stays at one entry.
    selector->TouchDown(press);
    selector->TouchUp(press);
    EXPECT_EQ(selector->Archive().createIndexs.size(), 1u) << "its amount still holds";
    EXPECT_TRUE(Heard("sound_error"));
}
