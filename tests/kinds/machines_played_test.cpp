/*
 * Plays the toy shop in a running scene with taps and drags, then checks items, sounds, logged
 * problems and counts. Touches go through Run as text commands, while most results are read
 * straight from the item objects. The fixture's helpers look their items up anew at a call,
 * because a second Open of the same place stands for a restart and brings the items back from what
 * was kept. The waits between steps belong to the tests: doors, reels and dropped items need them
 * to finish before the next check.
 */
#include "data/color32.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "kinds/everyday/clothes/garment_item.h"
#include "kinds/everyday/paint/paint_board_item.h"
#include "kinds/unselected/machines/slot_draw.h"
#include "machines_playtest.h"

// The toy shop's machines under a real finger: the clothing machine, the slot machine and its capsules, the camera,
// the tissue box, the gift packer and the paint pots, each through a restart where it keeps something.
namespace {

constexpr float SLOT_X = 23.5f;  // the camera's middle over the slot machine and the clothing machine
constexpr float CAMERA_X = 36.0f;
constexpr float PAINT_X = 39.0f;
constexpr double SPIN_SECONDS = 14.0;  // a whole spin of the three reels, the prize included
// If spins are independent, all four lose with a chance of 0.62 to the fourth power, about 15 in
// 100, and the test is then skipped. A higher number skips less often but adds more than 16 played
// seconds a spin.
constexpr int MOST_SPINS = 4;          // a win comes 38 times in 100
// Covers one run of the door, up or down. Changing one garment for another needs it twice, with
// the blinking in between.
constexpr double DOOR_SECONDS = 1.1;
constexpr double PACK_SECONDS = 1.0;
// Lets a dropped or newly made item come to rest before its place, its parent or the number of its
// kind is read.
constexpr double SETTLE_SECONDS = 1.5;
// Compared for equality with the pot's colour and with a canvas pixel, so all four bytes, alpha
// included, must match the fixture's record.
constexpr Color32 BLUE{0x34, 0x79, 0xb8, 255};  // the blue pot's colour
constexpr Color32 RED{0xe5, 0x53, 0x4b, 255};

struct MachinesPlayed : MachinesPlaytest {
    // Looked up at each call and not stored, so the helpers built on it still work after a test
    // opens the shop again.
    ClothingMachineItem* Machine() { return Item<ClothingMachineItem>("clothing_machine"); }
    // The height is local to the door's parent, which makes it comparable with DOWN_POSITION and
    // UP_POSITION wherever the machine stands.
    float DoorY() { return Machine()->Model()->Find("Front/Door")->LocalPosition().y; }
    // The garment is the machine's first child item, or null when it holds none. The tests that
    // dereference it assert on null first.
    BaseItem* Hanging() {
        std::vector<BaseItem*> held = Machine()->ChildItems();
        return held.empty() ? nullptr : held.front();
    }
    // Node path of the selector picture for a garment id, ready for a tap command; the same id is
    // what the made garment later carries.
    std::string Garment(const std::string& id) { return "clothing_machine/Front/ClothingSelector/" + id; }
    /// The item lying on `holder`, or null.
    BaseItem* On(const std::string& holder) {
        // The holder itself must be in the scene, as it is dereferenced at once; only the lack of
        // something on it gives null.
        std::vector<BaseItem*> held = Scene::Get().GetItemById(holder)->ChildItems();
        return held.empty() ? nullptr : held.front();
    }
    // A missing node, renderer or sprite gives an empty name instead of a crash, so a reel can be
    // compared with its picture without further checks.
    static std::string SpriteOf(engine::Node* node) {
        auto* renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
        return renderer && renderer->sprite ? renderer->sprite->name : std::string();
    }
    // Matches any part of a message, so an item's id is enough to find its problem whatever the
    // rest of the wording is.
    bool Logged(const std::string& text) {
        nlohmann::ordered_json answer = Run("log");
        for (const auto& problem : answer["problems"])
            if (problem["message"].get<std::string>().find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_F(MachinesPlayed, EverySlotDrawEndsAndKeepsToWhatItMayTake) {
    Open(TOY_SHOP);  // the game's random source
    // The draws are random, so one round proves little. If OtherThan(4, 2) drew evenly from all
    // four pictures, it would miss the forbidden 2 in all 50 rounds less than once in a million
    // runs.
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(SlotDraw::OtherThan(1, 0), 0) << "with one picture there is no other: it is taken";
        EXPECT_EQ(SlotDraw::OtherThan(2, 0), 1);
        // The second argument is the picture to avoid: of 0 to 3, the draws 0, 1 and 3 are right.
        int other = SlotDraw::OtherThan(4, 2);
        EXPECT_TRUE(other >= 0 && other < 4 && other != 2) << other;
        // The answer is a position in the first list. Duck, car and plane are shown, which leaves
        // the ball at position 3 as the one right draw.
        EXPECT_EQ(SlotDraw::NotShown({"duck", "car", "plane", "ball"}, {"duck", "car", "plane"}), 3);
        int any = SlotDraw::NotShown({"duck", "car", "plane"}, {"duck", "car", "plane"});
        EXPECT_TRUE(any >= 0 && any < 3) << "with every picture shown, any is taken: " << any;
    }
}

// Follows one machine through its whole cycle. Empty, it goes straight to blinking; with a garment
// inside, the door has to close first. The second half, after the restart, checks that taking the
// garment out empties the machine and that garments taken out still count towards its limit.
TEST_F(MachinesPlayed, TheClothingMachineMakesTheChosenGarmentBehindItsDoorAndKeepsIt) {
    Open(TOY_SHOP);
    Look(SLOT_X);
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::DOWN_POSITION) << "the empty machine's door is down";
    Run("tap clothing_machine/Front/Display/RightBtn");
    EXPECT_EQ(Machine()->IconId(), 1);
    EXPECT_TRUE(Heard("sound_btn_1"));
    Run("tap clothing_machine/Front/Display/RightBtn");
    EXPECT_EQ(Machine()->IconId(), 1) << "past the last print comes the first";
    Run("tap clothing_machine/Front/Display/LeftBtn");
    EXPECT_EQ(Machine()->IconId(), 0) << "below the first comes the last, and no print is shipped";

    Run("tap " + Garment("tops_03"));
    EXPECT_EQ(Machine()->GetAnim(), ClothingMachineItem::Anim::StayDown) << "the empty machine blinks at once";
    Run("tap clothing_machine/Front/Display/RightBtn");
    EXPECT_EQ(Machine()->IconId(), 0) << "the buttons rest while the lights blink";
    // Just past the blinking the garment must already hang there while the door has yet to rise,
    // hence the separate wait for the door below.
    Wait(ClothingMachineItem::BLINK_SECONDS + 0.1);
    ASSERT_NE(Hanging(), nullptr);
    EXPECT_EQ(Hanging()->Id(), "tops_03");
    EXPECT_TRUE(Heard("sound_explode"));
    Wait(DOOR_SECONDS);
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::UP_POSITION);
    auto* garment = dynamic_cast<GarmentItem*>(Hanging());
    ASSERT_NE(garment, nullptr);
    EXPECT_EQ(garment->GetState(), GarmentItem::State::Unfold) << "it hangs unfolded";
    Picture("clothing_machine_made");

    Run("tap " + Garment("tops_04"));
    EXPECT_EQ(Machine()->GetAnim(), ClothingMachineItem::Anim::MoveDown1) << "the door comes down over the first";
    // Door down, blinking, door up: the full order for a machine that already holds a garment.
    Wait(DOOR_SECONDS + ClothingMachineItem::BLINK_SECONDS + DOOR_SECONDS);
    ASSERT_NE(Hanging(), nullptr);
    EXPECT_EQ(Hanging()->Id(), "tops_04");
    // A garment still hanging is replaced and does not stay in the shop, so this second one leaves
    // a single garment about.
    EXPECT_EQ(Count("tops_03"), 0) << "the old garment is gone";
    EXPECT_EQ(Machine()->ChildItems().size(), 1u);

    Open(TOY_SHOP);
    ASSERT_NE(Hanging(), nullptr);
    EXPECT_EQ(Hanging()->Id(), "tops_04") << "the garment still hangs in the machine";
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::UP_POSITION) << "behind the open door";
    Look(SLOT_X);
    // Dropped 2.2 to the right of the machine, the garment is let go of clear of it and stops
    // being its child.
    Run("drag " + Place(Hanging()) + " " + At(Where(Machine()) + glm::vec2(2.2f, 0.3f)) + " 0.3");
    Wait(SETTLE_SECONDS);
    EXPECT_TRUE(Machine()->ChildItems().empty());
    EXPECT_FLOAT_EQ(DoorY(), ClothingMachineItem::DOWN_POSITION) << "taking the last garment brings the door down";
    Run("tap " + Garment("tops_03"));
    Wait(ClothingMachineItem::BLINK_SECONDS + DOOR_SECONDS + 0.2);
    // Now tops_04 lies in the shop and tops_03 hangs in the machine: two garments, which is the
    // limit the next tap runs into.
    EXPECT_EQ(Count("tops_03"), 1);
    // Takes the sounds of the steps so far, so that the error sound heard next belongs to the tap
    // on tops_04.
    Sounds();
    Run("tap " + Garment("tops_04"));
    EXPECT_TRUE(Heard("sound_error")) << "two made garments are about: the machine makes no more";
    // A refused tap must not start the door or the lights either; the garment in the machine stays
    // as it is.
    EXPECT_EQ(Machine()->GetAnim(), ClothingMachineItem::Anim::Static);
}

TEST_F(MachinesPlayed, TheClothingMachinesPrintsWrapRoundAnEmptyList) {
    Open(TOY_SHOP);
    ClothingMachineItem* machine = Machine();
    EXPECT_EQ(machine->MaxIconId(), 0);
    // With this list, requests of 0 or less end at 0 and those of 1 or more at 1: -5 gives 0 and 7
    // gives 1. Two presses of the right button therefore leave the number at 1.
    for (auto [asked, chosen] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {2, 1}, {7, 1}}) {
        machine->SetIcon(asked);
        EXPECT_EQ(machine->IconId(), chosen) << asked;
    }
}

// Spins until a win or until MOST_SPINS is used up, checking reels and sounds after each spin. The
// capsule of the win is then followed through a restart, a drag to the floor and the tap that
// opens it.
TEST_F(MachinesPlayed, TheSlotMachineSpinsItsReelsToTheirPicturesAndAWinGivesACapsuleThatOpensIntoItsToy) {
    Open(TOY_SHOP);
    Look(SLOT_X);
    auto* slot = Item<SlotMachineItem>("slot_machine");
    // The shop may already hold such toys, so the opened capsule is judged by a rise of one over
    // this sum.
    int toysBefore = Count("toy_duck") + Count("toy_car") + Count("toy_plane") + Count("ball");
    bool won = false;
    for (int spin = 0; spin < MOST_SPINS; ++spin) {
        Sounds();
        Run("tap slot_machine");
        EXPECT_TRUE(Heard("sound_slot_machine_1"));
        EXPECT_EQ(slot->GetAnim(), SlotMachineItem::Anim::Roll);
        Wait(0.3);
        Run("tap slot_machine");
        // Passes only when the earlier Heard has used up the start sound; what is looked for here
        // is a second start.
        EXPECT_FALSE(Heard("sound_slot_machine_1")) << "a tap during the spin does nothing";
        EXPECT_FLOAT_EQ(slot->Model()->LocalScale().x, 1.0f) << "the squash is over";
        Wait(2.0);
        Picture("slot_machine_spinning");
        // The prize is settled while the reels still turn: an id here means a win. The stopped
        // reels and the closing sound are checked against this value, so it has to be read before
        // the long wait.
        won = !slot->CreateItemId().empty();
        Wait(SPIN_SECONDS);
        EXPECT_EQ(slot->GetAnim(), SlotMachineItem::Anim::Static);
        engine::Node* items = slot->Model()->Find("Items");
        for (int line = 0; line < 3; ++line) {
            // Reel nodes are numbered from 1 and the loop from 0. The second child of a reel is
            // its middle row, the one that counts for the win.
            engine::Node* middle = slot->Model()->Find("Line" + std::to_string(line + 1))->Child(1);
            // NewIcon gives a position among the children of Items, so the comparison goes by
            // sprite name between that child and the reel's middle node.
            EXPECT_EQ(SpriteOf(middle), SpriteOf(items->Child(static_cast<size_t>(slot->NewIcon(line)))))
                << "reel " << line + 1 << " stops on its picture in the middle row";
        }
        bool equal = slot->NewIcon(0) == slot->NewIcon(1) && slot->NewIcon(1) == slot->NewIcon(2);
        // One list is taken and searched twice, so that the success and the failure sound are
        // judged over the same stretch of play.
        std::vector<std::string> heard = Sounds();
        auto heardIt = [&heard](const char* s) { return std::find(heard.begin(), heard.end(), s) != heard.end(); };
        EXPECT_EQ(equal, won) << "three equal pictures win, and only they";
        EXPECT_EQ(heardIt("sound_slot_machine_success"), won);
        EXPECT_EQ(heardIt("sound_slot_machine_failure"), !won);
        // Stops at the first win, so that the capsule looked for below is the one this spin gave.
        if (won) break;
    }
    Picture("slot_machine_stopped");
    // Bad luck is no failure: the reels were checked in each spin, and only the part about the
    // capsule is left out.
    if (!won) GTEST_SKIP() << "no spin of this run won a capsule";
    BaseItem* capsule = On("slot_machine");
    ASSERT_NE(capsule, nullptr) << "the prize capsule comes out on the machine";
    // The index and the toy's id are copied out because the capsule has to be found again after
    // the restart, when this pointer is no longer used.
    uint32_t index = capsule->Index();
    std::string toy = capsule->itemData()->createIds->front();

    Open(TOY_SHOP);
    Look(SLOT_X);
    ASSERT_NE(Scene::Get().GetItem(index), nullptr) << "the capsule is kept";
    glm::vec2 floor = Where(Item<SlotMachineItem>("slot_machine")) + glm::vec2(-1.6f, -0.3f);
    Run("drag #" + std::to_string(index) + " " + At(floor) + " 0.2");
    Wait(SETTLE_SECONDS);
    Sounds();
    Run("tap #" + std::to_string(index));
    EXPECT_TRUE(Heard("sound_explode"));
    Wait(SETTLE_SECONDS);
    // Looked up by the capsule's old index: opening puts the toy in under the same index, so the
    // id changes while the index stays.
    BaseItem* opened = Scene::Get().GetItem(index);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Id(), toy) << "the capsule opened into its toy";
    EXPECT_NEAR(Where(opened).x, floor.x, 0.3f) << "where the capsule lay";
    // Summed over the four toys because which one comes depends on the spin; the line above has
    // already checked the kind.
    EXPECT_EQ(Count("toy_duck") + Count("toy_car") + Count("toy_plane") + Count("ball"), toysBefore + 1);
    Picture("capsule_opened");
}

TEST_F(MachinesPlayed, ACapsuleWithNothingSetInsideIsLoggedAndStaysShut) {
    Open(TOY_SHOP);
    Look(SLOT_X);
    BaseItem* capsule =
        Scene::Get().CreateItem("capsule_empty", Where(Item<BaseItem>("slot_machine")) + glm::vec2(-2.0f, 0.3f), 0);
    ASSERT_NE(capsule, nullptr);
    Wait(SETTLE_SECONDS);
    Run("log");
    Run("tap capsule_empty");
    EXPECT_TRUE(Logged("capsule_empty"));
    EXPECT_EQ(Count("capsule_empty"), 1);
}

// Snapshots stay in the shop and count towards a limit of two. The taps cover the lens, a spot
// beside it and the lens at the limit, and the restart shows that the limit is not forgotten.
TEST_F(MachinesPlayed, TheCameraTakesASnapshotForATapOnItsLensUntilTwoAreAbout) {
    Open(TOY_SHOP);
    Look(CAMERA_X);
    Run("tap photo_camera/Camera");
    EXPECT_TRUE(Heard("sound_take_photo"));
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(Count("snapshot"), 1);
    Picture("camera_snapshot");
    // Half a unit above the item's own point: still on the camera item, but away from the lens
    // node that takes the picture.
    glm::vec2 legs = Where(Item<BaseItem>("photo_camera")) + glm::vec2(0.0f, 0.5f);
    Run("tap " + At(legs));
    EXPECT_EQ(Count("snapshot"), 1) << "a tap beside the lens takes none";
    Run("tap photo_camera/Camera");
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(Count("snapshot"), 2);
    Run("tap photo_camera/Camera");
    EXPECT_EQ(Count("snapshot"), 2) << "at its limit the camera takes none";

    Open(TOY_SHOP);
    Look(CAMERA_X);
    Run("tap photo_camera/Camera");
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(Count("snapshot"), 2) << "the count lives on across a restart";
}

TEST_F(MachinesPlayed, TheTissueBoxOffersTissuesThatRustleAsTheyAreTakenUntilTwoAreAbout) {
    Open(TOY_SHOP);
    Look(CAMERA_X);
    for (int taken = 0; taken < 2; ++taken) {
        // Asked for in each round, since taking one tissue makes the box offer another. That
        // second tissue is a different item.
        BaseItem* tissue = On("tissue_box_shop");
        ASSERT_NE(tissue, nullptr) << "a tissue waits after " << taken << " were taken";
        Sounds();
        Run("drag " + Place(tissue) + " " +
            At(Where(tissue) + glm::vec2(-0.8f - 0.5f * static_cast<float>(taken), 0.0f)) + " 0.3");
        EXPECT_TRUE(Heard("sound_paper"));
    }
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(On("tissue_box_shop"), nullptr) << "two tissues are about: the box is empty";
    Picture("tissue_box_empty");
    Open(TOY_SHOP);
    EXPECT_EQ(On("tissue_box_shop"), nullptr);
    EXPECT_EQ(Count("shop_tissue"), 2);
}

// Packing makes the toy a hidden child of a new box, and opening undoes both. In between, the box
// itself goes back on the packer, and a restart checks that the toy is still inside.
TEST_F(MachinesPlayed, TheGiftPackerWrapsAToyThatIsKeptPackedAndATapOpensTheBox) {
    Open(TOY_SHOP);
    Look(CAMERA_X + 2.0f);
    BaseItem* duck = Item<BaseItem>("toy_duck");
    // The drop point lies 3.2 above the packer's own position; the same point serves for the toy
    // and later for the box.
    glm::vec2 tray = Where(Item<BaseItem>("gift_packer")) + glm::vec2(0.0f, 3.2f);
    Run("drag toy_duck " + At(tray) + " 0.2");
    Wait(PACK_SECONDS);
    BaseItem* box = Item<BaseItem>("wrapped_gift");
    ASSERT_NE(box, nullptr) << "the toy was packed";
    // The packed duck is still the same object, only moved under the box, so the pointer fetched
    // before the packing can be asked.
    EXPECT_EQ(duck->ParentItem(), box);
    EXPECT_FALSE(duck->GetNode()->ActiveSelf()) << "packed, the toy is hidden";
    EXPECT_TRUE(Heard("sound_explode"));
    Wait(SETTLE_SECONDS);
    Picture("gift_packed");
    Run("drag wrapped_gift " + At(tray) + " 0.2");
    Wait(PACK_SECONDS);
    EXPECT_EQ(Count("wrapped_gift"), 1) << "a packing box is not packed again";
    // The box is accepted on the packer like any item; it is the wrapping that does not happen.
    EXPECT_EQ(Item<BaseItem>("wrapped_gift")->ParentItem(), Item<BaseItem>("gift_packer"));
    // Moved off the packer, so that after the restart the box stands free and the tap meets it
    // alone.
    Run("drag wrapped_gift " + At(Where(Item<BaseItem>("gift_packer")) + glm::vec2(-1.4f, 0.2f)) + " 0.2");
    Wait(SETTLE_SECONDS);

    Open(TOY_SHOP);
    Look(CAMERA_X + 2.0f);
    ASSERT_NE(Item<BaseItem>("wrapped_gift"), nullptr);
    EXPECT_EQ(Item<BaseItem>("toy_duck")->ParentItem(), Item<BaseItem>("wrapped_gift")) << "still packed";
    Run("tap wrapped_gift");
    Wait(SETTLE_SECONDS);
    EXPECT_EQ(Count("wrapped_gift"), 0) << "the opened box is gone";
    EXPECT_EQ(Item<BaseItem>("toy_duck")->ParentItem(), nullptr);
    EXPECT_TRUE(Item<BaseItem>("toy_duck")->GetNode()->ActiveSelf());
    Picture("gift_opened");
}

TEST_F(MachinesPlayed, APackerWithoutBoxesLogsItAndPacksNothing) {
    Open(TOY_SHOP);
    BaseItem* packer =
        Scene::Get().CreateItem("gift_packer_unset", Where(Item<BaseItem>("gift_packer")) + glm::vec2(-1.0f, 0.0f), 0);
    ASSERT_NE(packer, nullptr);
    BaseItem* duck = Item<BaseItem>("toy_duck");
    // Attached directly, without a drag, so the test does not depend on where this packer's drop
    // point is.
    packer->AttachItem(duck, DepthType::Front, BaseItem::AttachType::Place, true);
    Run("log");
    Wait(PACK_SECONDS);
    EXPECT_TRUE(Logged("gift_packer_unset"));
    // The duck stays on the packer as its child, neither lost nor hidden in a box that could not
    // be made.
    EXPECT_EQ(duck->ParentItem(), packer) << "nothing is packed";
    EXPECT_EQ(Count("wrapped_gift"), 0);
}

TEST_F(MachinesPlayed, TheChosenPaintPotRisesAndTheBoardPaintsInItsColourAfterARestartToo) {
    Open(TOY_SHOP);
    Look(PAINT_X);
    auto* red = Item<BrushItem>("paint_pot_red");
    auto* blue = Item<BrushItem>("paint_pot_blue");
    // Taken before a tap as the resting height. It is used for the blue pot as well, so both pots
    // must rest at the same local height.
    float rest = red->Model()->LocalPosition().y;
    Run("tap paint_pot_red");
    EXPECT_TRUE(Heard("sound_select_paint"));
    Wait(0.3);
    EXPECT_FLOAT_EQ(red->Model()->LocalPosition().y, rest + BrushItem::RAISE);
    EXPECT_EQ(Item<PaintBoardItem>("paint_board")->paintColor, RED);
    Run("tap paint_pot_blue");
    Wait(0.3);
    // Choosing one pot has to lower the other, or two colours would look chosen at once.
    EXPECT_FLOAT_EQ(red->Model()->LocalPosition().y, rest) << "the first pot rests again";
    EXPECT_FLOAT_EQ(blue->Model()->LocalPosition().y, rest + BrushItem::RAISE);
    EXPECT_EQ(Item<PaintBoardItem>("paint_board")->paintColor, BLUE);
    auto* board = Item<PaintBoardItem>("paint_board");
    glm::vec2 paper(board->Model()->Find("Paper")->Position());
    // The stroke runs from 0.4 left to 0.4 right of the paper's middle, so it crosses the very
    // point whose pixel is read next.
    Run("drag " + At(paper - glm::vec2(0.4f, 0.0f)) + " " + At(paper + glm::vec2(0.4f, 0.0f)));
    glm::ivec2 pixel = board->PixelAt(paper);
    EXPECT_EQ(board->Canvas().At(pixel.x, pixel.y), BLUE) << "the finger paints in the chosen pot's colour";
    Picture("paint_pot_blue_chosen");

    Open(TOY_SHOP);
    // No tap comes after this Open: the state, the raised model and the colour all have to come
    // from what was kept.
    EXPECT_EQ(Item<BrushItem>("paint_pot_blue")->state, BrushItem::State::Up) << "the chosen pot is kept";
    EXPECT_EQ(Item<BrushItem>("paint_pot_red")->state, BrushItem::State::Default);
    EXPECT_FLOAT_EQ(Item<BrushItem>("paint_pot_blue")->Model()->LocalPosition().y, rest + BrushItem::RAISE);
    EXPECT_EQ(Item<BrushItem>("paint_pot_blue")->paintColor, BLUE) << "with its colour";
}

// Sends one bare item of each listed kind through creation, a tap, a drag and removal. A kind has
// to report its missing parts when it is created and then get through the touches without them.
TEST_F(MachinesPlayed, KindsWhoseDrawingLacksTheirPartsAreLoggedAndTakeTouchesCalmly) {
    Open(TOY_SHOP);
    Look(SLOT_X);
    glm::vec2 at = Where(Item<BaseItem>("slot_machine")) + glm::vec2(-2.0f, 0.3f);
    Run("log");
    for (const char* id :
         {"bare_curtain", "bare_rope", "bare_blind", "bare_clothing_machine", "bare_slot_machine", "bare_camera"}) {
        BaseItem* bare = Scene::Get().CreateItem(id, at, 0);
        ASSERT_NE(bare, nullptr) << id;
        EXPECT_TRUE(Logged(id)) << id << " says what it lacks";
        Run("tap " + std::string(id));
        Run("drag " + std::string(id) + " " + At(at + glm::vec2(0.0f, 1.0f)));
        Wait(0.5);
        // Removes the item before the next is created on the same spot, so that the next tap and
        // drag do not meet the old one.
        GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(bare->Index())));
        Wait(0.1);
    }
    // The bare camera and the bare slot machine were tapped too, and without their parts they must
    // have produced nothing.
    EXPECT_EQ(Count("snapshot"), 0);
    EXPECT_EQ(Count("capsule_duck"), 0);
}
