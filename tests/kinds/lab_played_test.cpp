/*
 * Sends finger commands to the lab and pharmacy machines and checks the outcome in item lists,
 * model nodes, records and typed item pointers. What a machine makes is found by listing the items
 * of a prefix before the action and looking afterwards for an index that was not there. Opening
 * the place again stands for a restart; item pointers are fetched anew after it, while the indices
 * noted in JSON go on being used. Each run is waited out before its result is read.
 */
#include "played_kinds.h"

#include <algorithm>

#include "kinds/hospital/lab/element_creator_item.h"
#include "kinds/hospital/lab/medicine_conveyor_item.h"
#include "kinds/hospital/lab/medicine_machine_item.h"
#include "scene/play/scene.h"

// The lab and the pharmacy of the canteen floor under a real finger: the claw machine, the medicine machine, the pill
// belt and the packer, and what a second start of the game finds of them.
namespace {

constexpr int CANTEEN = 5;
constexpr const char* PHARMACY_VIEW = "38";
constexpr const char* LAB_VIEW = "45";
// The checks read the finished state once and do not poll, so these waits have to outlast the
// action they are named for. The medicine run, for one, lasts five seconds and is given 5.5.
constexpr double CLAW_RUN_SECONDS = 7.5;  // over to the far piece, down, grip, up and back
constexpr double ZAP_SECONDS = 2.5;       // the zap and the new element's fall
constexpr double MEDICINE_RUN_SECONDS = 5.5;
constexpr double BELT_RUN_SECONDS = 4.5;
constexpr double PACK_SECONDS = 1.2;  // the packer's wait and the box's fall
// Drop points, in world units from each machine's foot: on the medicine machine's tray and in the packer's funnel.
constexpr float TRAY_ACROSS = 0.75f, TRAY_UP = 3.6f;
constexpr float FUNNEL_UP = 2.4f;
// Starts with a space because it is appended straight after the drop point in a drag command.
constexpr const char* HOLD = " 0.3";

// The searches return a null JSON value when nothing fits, which the tests assert on. Any item
// they return is a snapshot: its position and parent stay as they were when it was read, so a test
// asks again with Place once the item may have moved.
struct LabPlayed : PlayedKinds {
    /// The live items whose id starts with `prefix`, by index.
    std::vector<json> ItemsLike(const std::string& prefix) {
        std::vector<json> found;
        json answer = Run("items");
        // Searching backwards from position 0 can match only at the start of the id, so "pill_red"
        // does not pick up "pill_pack_red".
        for (const json& item : answer["items"])
            if (item["id"].get<std::string>().rfind(prefix, 0) == 0) found.push_back(item);
        return found;
    }
    /// The one item of `prefix` that is not among `before`.
    json NewItem(const std::string& prefix, const std::vector<json>& before) {
        // Items are told apart by index, since several can share one id. The list in `before` must
        // be taken ahead of the action, or the new item counts as old.
        for (const json& item : ItemsLike(prefix))
            if (std::none_of(before.begin(), before.end(), [&](const json& b) { return b["index"] == item["index"]; }))
                return item;
        return nullptr;
    }
    // Gives the first listed item whose parent is the holder, so it names one certain item only
    // while the holder has a single child.
    json ChildOf(const std::string& holder) {
        uint32_t index = Item(holder)["index"];
        json answer = Run("items");
        for (const json& item : answer["items"])
            if (item["parent"] == index) return item;
        return nullptr;
    }
    // Reads the machine's place at the time of the call and returns the shifted point, ready for a
    // drag command.
    std::string Beside(const std::string& machine, float across, float up) {
        json at = Item(machine);
        return At(at["x"].get<float>() + across, at["y"].get<float>() + up);
    }
    bool Active(const std::string& place) { return Run("node " + place)["active"]; }
};

}  // namespace

// The whole line with fingers alone: a piece fetched by the claw is zapped into an element, the element becomes a
// medicine, the belt makes a pill, the packer boxes it and a tap unpacks it; a restart at each step loses nothing.
TEST_F(LabPlayed, TheStoryFromClawToPackedPillSurvivesARestartAtEveryStep) {
    Open(CANTEEN);
    Run("camera " + std::string(LAB_VIEW));
    Run("tap element_creator/Elements/element_leaf1");
    EXPECT_TRUE(Heard("sound_element_creator_1"));
    Wait(CLAW_RUN_SECONDS);
    EXPECT_TRUE(Active("element_creator/Clamp/Point/element_leaf1")) << "the claw came back holding the leaf";
    Picture("claw_holding");

    Open(CANTEEN);
    EXPECT_TRUE(Active("element_creator/Clamp/Point/element_leaf1")) << "the claw still holds it after a restart";
    EXPECT_FALSE(Active("element_creator/Elements/element_leaf1"));
    // Listed after the restart and before the zap, so that only the element made by the zap is
    // new.
    std::vector<json> leaves = ItemsLike("element_leaf");
    Run("camera " + std::string(LAB_VIEW));
    Run("tap element_creator/Front/BtnElectric");
    EXPECT_TRUE(Heard("sound_electric_1"));
    Wait(ZAP_SECONDS);
    json element = NewItem("element_leaf", leaves);
    ASSERT_FALSE(element.is_null()) << "the zap made a leaf element";
    EXPECT_TRUE(element["id"] == "element_leaf2" || element["id"] == "element_leaf3");
    EXPECT_EQ(element["parent"], 0) << "it dropped to the floor";
    // The node is expected to be missing, so the driver is asked directly and its "ok" must be
    // false. The default of true makes an answer without that field fail the check.
    EXPECT_FALSE(driver->Run("node element_creator/Clamp/Point/element_leaf1")->value("ok", true))
        << "the zap used the piece up";
    Picture("claw_zapped");

    Run("camera " + std::string(PHARMACY_VIEW));
    Run("drag " + Place(element) + " " + Beside("medicine_machine", TRAY_ACROSS, TRAY_UP) + HOLD);
    ASSERT_EQ(Item(Place(element))["parent"], Item("medicine_machine")["index"]);
    EXPECT_EQ(Item<MedicineMachineItem>("medicine_machine")->GetAnim(), MedicineMachineItem::Anim::Running);
    Picture("medicine_machine_running");

    Open(CANTEEN);  // in the middle of the run: the ingredient is on the tray again and the run starts over
    ASSERT_EQ(Item(Place(element))["parent"], Item("medicine_machine")["index"]);
    EXPECT_EQ(Item<MedicineMachineItem>("medicine_machine")->GetAnim(), MedicineMachineItem::Anim::Running);
    // The run is already going but its medicine has not dropped yet, so this list holds just the
    // older red pills.
    std::vector<json> pills = ItemsLike("pill_red");
    Wait(MEDICINE_RUN_SECONDS);
    EXPECT_TRUE(Item(Place(element)).is_null()) << "the ingredient is used up";
    json medicine = NewItem("pill_red", pills);
    ASSERT_FALSE(medicine.is_null()) << "its medicine dropped out";
    EXPECT_LT(medicine["y"].get<float>(), Item("medicine_machine")["y"].get<float>()) << "in front of the machine";
    EXPECT_TRUE(Heard("sound_explode"));
    Picture("medicine_made");

    Run("camera " + std::string(PHARMACY_VIEW));
    Run("tap pill_conveyor/Btn2");
    // The pill belongs to the belt as soon as the button is pressed, so it can be picked out by
    // its parent before it has travelled.
    json pill = ChildOf("pill_conveyor");
    ASSERT_FALSE(pill.is_null());
    EXPECT_EQ(pill["id"], "pill_blue");
    Wait(BELT_RUN_SECONDS);
    Open(CANTEEN);
    // Read anew, because the earlier snapshot still has the position from the start of the belt.
    pill = Item(Place(pill));
    ASSERT_EQ(pill["parent"], Item("pill_conveyor")["index"]) << "the pill still lies on the belt";
    EXPECT_NEAR(pill["x"].get<float>() - Item("pill_conveyor")["x"].get<float>(), MedicineConveyorItem::BELT_END_X,
                0.01f)
        << "at the belt's end";
    Picture("pill_on_belt");

    std::vector<json> boxes = ItemsLike("pill_pack_blue");
    Run("camera " + std::string(PHARMACY_VIEW));
    Run("drag " + Place(pill) + " " + Beside("pill_packer", 0, FUNNEL_UP) + HOLD);
    Wait(PACK_SECONDS);
    json box = NewItem("pill_pack_blue", boxes);
    ASSERT_FALSE(box.is_null()) << "the packer boxed the pill";
    // The pill is not destroyed when packed: it becomes a hidden child of the box, which is how
    // opening the box can give the same pill back.
    EXPECT_EQ(Item(Place(pill))["parent"], box["index"]);
    EXPECT_FALSE(Active(Place(pill))) << "what is packed is hidden";
    EXPECT_EQ(box["parent"], 0) << "the box dropped out in front";
    Picture("pill_packed");

    Open(CANTEEN);
    // The box's index was noted before the restart, so this also needs indices to stay the same
    // over it.
    EXPECT_EQ(Item(Place(pill))["parent"], box["index"]) << "still packed after a restart";
    Run("camera " + std::string(PHARMACY_VIEW));
    Run("tap " + Place(box));
    Wait(1.5);
    EXPECT_TRUE(Item(Place(box)).is_null()) << "the opened box is gone";
    EXPECT_EQ(Item(Place(pill))["parent"], 0);
    EXPECT_TRUE(Active(Place(pill)));
    Picture("pill_unpacked");
}

// Each piece is taken once, by its own place among the pieces, whichever were taken before it: the claw holds and
// the record keeps the piece that was tapped, not its neighbour.
TEST_F(LabPlayed, TheClawTakesThePieceTappedAfterAnotherIsGoneAndIgnoresTapsWhileBusy) {
    Open(CANTEEN);
    Run("camera " + std::string(LAB_VIEW));
    Run("tap element_creator/Elements/element_leaf1");
    Wait(0.5);
    // Half a second into a run of several seconds, so the claw is surely busy. The sun piece must
    // still be in its place at the end of the test.
    Run("tap element_creator/Elements/element_sun1");  // while the claw runs
    Wait(CLAW_RUN_SECONDS);
    EXPECT_TRUE(Active("element_creator/Clamp/Point/element_leaf1"));
    Run("tap element_creator/Elements/element_drop1");  // while it holds a copy
    Wait(1);
    // A tap that had been accepted would have set the claw moving, and one second is too short for
    // it to be back.
    EXPECT_EQ(Item<ElementCreatorItem>("element_creator")->GetAnim(), ElementCreatorItem::Anim::Static);
    Run("tap element_creator/Front/BtnElectric");
    Wait(0.5);
    // Takes the first zap's sound out of the log, so that Heard can only find one made by the
    // second press.
    Run("log");
    Run("tap element_creator/Front/BtnElectric");  // during the zap
    EXPECT_FALSE(Heard("sound_electric_1"));
    Wait(ZAP_SECONDS);

    Run("tap element_creator/Elements/element_drop1");
    Wait(CLAW_RUN_SECONDS);
    EXPECT_TRUE(Active("element_creator/Clamp/Point/element_drop1"));
    Open(CANTEEN);
    EXPECT_TRUE(Active("element_creator/Clamp/Point/element_drop1")) << "the drop, not the sun, is in the claw";
    EXPECT_FALSE(Active("element_creator/Elements/element_leaf1"));
    EXPECT_TRUE(Active("element_creator/Elements/element_sun1"));
    EXPECT_FALSE(Active("element_creator/Elements/element_drop1"));
    // The record lists the places of the pieces taken, leaf 0 and drop 2. Counting among the
    // pieces still left would have given 1 for the drop, and a restart would then bring back the
    // wrong piece.
    EXPECT_EQ(Item("element_creator")["record"]["48"], "0,2");
    Picture("claw_holding_drop");
}

TEST_F(LabPlayed, TheMedicineMachineKeepsItsColourTakesOnlyIngredientsAndKeepsItsDialsInRange) {
    Open(CANTEEN);
    Run("camera " + std::string(PHARMACY_VIEW));
    // Goes once round the colours and two further, so from index 0 the wrapped result is 2.
    // Stopping at the last colour would not give that.
    for (int tap = 0; tap < MedicineMachineItem::COLOR_COUNT + 2; ++tap) Run("tap medicine_machine/Bottle");
    EXPECT_TRUE(Heard("sound_btn_1"));
    EXPECT_EQ(Item("medicine_machine")["record"]["33"], 2) << "six taps come round to the first colour";
    Open(CANTEEN);
    EXPECT_EQ(Item<MedicineMachineItem>("medicine_machine")->ColorIndex(), 2) << "the colour lives on";

    Run("camera " + std::string(PHARMACY_VIEW));
    // Dropped on the very point where the leaf is accepted below, so the refusal is due to the
    // kind of item and not to the aim.
    Run("drag lab_goggles " + Beside("medicine_machine", TRAY_ACROSS, TRAY_UP) + HOLD);
    // Fetched after the last restart in this test, so the pointer can serve to the end.
    auto* machine = Item<MedicineMachineItem>("medicine_machine");
    EXPECT_NE(Item("lab_goggles")["parent"], Item("medicine_machine")["index"]) << "the tray takes ingredients only";
    EXPECT_EQ(machine->GetAnim(), MedicineMachineItem::Anim::Static);

    json leaf = ItemsLike("element_leaf2").front();
    Run("drag " + Place(leaf) + " " + Beside("medicine_machine", TRAY_ACROSS, TRAY_UP) + HOLD);
    ASSERT_EQ(machine->GetAnim(), MedicineMachineItem::Anim::Running);
    // The sun is an ingredient too, so only the run in progress can be the reason to turn it away.
    json sun = ItemsLike("element_sun2").front();
    Run("drag " + Place(sun) + " " + Beside("medicine_machine", TRAY_ACROSS, TRAY_UP) + HOLD);
    EXPECT_NE(Item(Place(sun))["parent"], Item("medicine_machine")["index"]) << "nothing more while it runs";
    Run("tap medicine_machine/Bottle");
    EXPECT_EQ(machine->ColorIndex(), 2) << "the bottle only clicks while it runs";
    bool seenProcessing = false;
    // 330 waits of 0.016 seconds come to 5.28 seconds, a little more than a run. A machine that
    // never stops therefore ends the loop and fails the Static check instead of hanging the test.
    for (int frame = 0; frame < 330 && machine->GetAnim() == MedicineMachineItem::Anim::Running; ++frame) {
        Run("wait 0.016");
        // Remembers whether stage 1 was seen in any frame, since it has passed by the time the
        // loop ends.
        seenProcessing |= machine->Stage() == 1;
        ASSERT_GE(machine->Number(), MedicineMachineItem::MIN_NUM);
        ASSERT_LE(machine->Number(), MedicineMachineItem::MAX_NUM);
        for (float bar : {machine->RedFill(), machine->BlueFill()}) {
            // The bars get a small allowance for float rounding; the readout and the pointers must
            // keep their limits exactly.
            ASSERT_GE(bar, MedicineMachineItem::BAR_MIN_FILL - 1e-4f);
            ASSERT_LE(bar, MedicineMachineItem::BAR_MAX_FILL + 1e-4f);
        }
        for (float angle : {machine->Pointer1Angle(), machine->Pointer2Angle()}) {
            ASSERT_GE(angle, SwingingPointer::MIN_ANGLE);
            ASSERT_LE(angle, SwingingPointer::MAX_ANGLE);
        }
        // About two seconds into the loop, well inside the run.
        if (frame == 120) Picture("medicine_machine_processing");
    }
    EXPECT_TRUE(seenProcessing);
    EXPECT_EQ(machine->GetAnim(), MedicineMachineItem::Anim::Static) << "a run lasts five seconds";
    EXPECT_EQ(machine->Number(), 0) << "the readout reads 000 after a run";
    Picture("medicine_machine_idle");
}

TEST_F(LabPlayed, TheBeltMakesEachColourUpToItsLimitAndRefusesPressesWhileItRuns) {
    Open(CANTEEN);
    Run("camera " + std::string(PHARMACY_VIEW));
    Run("tap pill_conveyor/Btn1");
    EXPECT_TRUE(Run("node pill_conveyor/Btn1/Down")["ok"]);
    // Clears earlier sounds, so the error heard next belongs to the refused press.
    Run("log");
    Run("tap pill_conveyor/Btn3");
    EXPECT_TRUE(Heard("sound_error")) << "a press while the belt runs";
    auto* belt = Item<MedicineConveyorItem>("pill_conveyor");
    EXPECT_EQ(belt->GetCreateNum("pill_yellow"), 0);
    Wait(BELT_RUN_SECONDS);
    Run("tap pill_conveyor/Btn1");
    // A press during a run is refused, so each pill must reach the end before the next is ordered.
    Wait(BELT_RUN_SECONDS);
    EXPECT_EQ(belt->GetCreateNum("pill_red"), 2);
    EXPECT_FALSE(Active("pill_conveyor/1/pill_red")) << "two red pills lie about: the red icon hides";
    Picture("belt_red_at_limit");
    Run("log");
    // The belt stands still now, so this refusal comes from the limit of two and not from a run in
    // progress.
    Run("tap pill_conveyor/Btn1");
    EXPECT_TRUE(Heard("sound_error"));
    EXPECT_EQ(belt->GetCreateNum("pill_red"), 2);
    Run("tap pill_conveyor/Btn3");
    EXPECT_EQ(belt->GetCreateNum("pill_yellow"), 1) << "the other colours still work";
    Wait(BELT_RUN_SECONDS);
    float beltX = Item("pill_conveyor")["x"];
    json answer = Run("items");
    uint32_t beltIndex = Item("pill_conveyor")["index"];
    for (const json& item : answer["items"]) {
        // Only what the belt still holds is measured, by its distance from the belt's own
        // position.
        if (item["parent"] != beltIndex) continue;
        EXPECT_LE(item["x"].get<float>() - beltX, MedicineConveyorItem::BELT_END_X + 1e-3f) << "nothing leaves";
    }
}

TEST_F(LabPlayed, ThePackerPacksOnlyAPillThatStaysAndLetsAnythingElseLie) {
    Open(CANTEEN);
    Run("camera " + std::string(PHARMACY_VIEW));
    // One list serves both checks for a box below, since no red box may appear in the whole test.
    std::vector<json> boxes = ItemsLike("pill_pack_red");
    Run("tap pill_conveyor/Btn1");
    json pill = ChildOf("pill_conveyor");
    ASSERT_FALSE(pill.is_null());
    Wait(BELT_RUN_SECONDS);
    // Held for 0.1 seconds instead of the usual 0.3, which with the 0.3 second wait after it
    // leaves time to lift the pill off before the packer acts at 0.6.
    Run("drag " + Place(pill) + " " + Beside("pill_packer", 0, FUNNEL_UP) + " 0.1");
    ASSERT_EQ(Item(Place(pill))["parent"], Item("pill_packer")["index"]);
    Wait(0.3);
    Run("drag " + Place(pill) + " 39,0.4 0.1");  // lifted off within 0.6 seconds
    // Runs past the moment at which the packer would have acted, so a box that came out late would
    // be seen.
    Wait(1);
    EXPECT_TRUE(NewItem("pill_pack_red", boxes).is_null()) << "a pill lifted off in time is not packed";

    // A pill that the packer could not take, since it lies on the belt, is not waited for: no empty box comes out.
    Run("tap pill_conveyor/Btn1");
    json onBelt = ChildOf("pill_conveyor");
    ASSERT_FALSE(onBelt.is_null());
    Wait(BELT_RUN_SECONDS);
    // The packer is called directly because a finger would first lift the pill off the belt, and
    // the case needs a pill that the belt still holds.
    BaseItem* packer = Scene::Get().GetItemById("pill_packer");
    BaseItem* held = Scene::Get().GetItem(onBelt["index"].get<uint32_t>());
    ASSERT_TRUE(packer && held);
    EXPECT_FALSE(packer->AttachItem(held, DepthType::Front, BaseItem::AttachType::Place, false));
    // Had the refused call started the packer's wait, its box would be out by the end of this one.
    Wait(PACK_SECONDS);
    EXPECT_TRUE(NewItem("pill_pack_red", boxes).is_null()) << "nothing is packed for a pill that never lay there";
    EXPECT_EQ(Item(Place(onBelt))["parent"], Item("pill_conveyor")["index"]);

    json leaf = ItemsLike("element_leaf2").front();
    Run("drag " + Place(leaf) + " " + Beside("pill_packer", 0, FUNNEL_UP) + HOLD);
    Wait(1);
    // The packer holds the leaf as its child but leaves it visible, whereas a packed pill is
    // hidden inside a box.
    EXPECT_EQ(Item(Place(leaf))["parent"], Item("pill_packer")["index"]) << "an ingredient just lies there";
    EXPECT_TRUE(Active(Place(leaf)));
}
