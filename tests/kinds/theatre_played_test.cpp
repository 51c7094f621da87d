#include <algorithm>
#include <memory>

#include "characters/character_item.h"
#include "characters/parts/face.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "framework/animation/frame_animation.h"
#include "framework/consts/item_script_type_const.h"
#include "kind_playtest.h"
#include "kinds/hospital/theatre/operation_bed_item.h"
#include "kinds/hospital/theatre/operation_ecg_item.h"
#include "kinds/hospital/theatre/operation_lamp_item.h"
#include "kinds/hospital/theatre/operation_machine_item.h"
#include "operation/operation_displayer_item.h"

// The operating theatre's table, heart monitor, lamp and instrument arm, played with a finger on the surgery floor
// and found again after a restart.
namespace {

constexpr int SURGERY_FLOOR = 3;
constexpr int NURSERY_FLOOR = 4;
constexpr const char* BABY = "baby_03";         // the nursery's baby that lies on no cot
constexpr const char* LIFT_VIEW = "camera 9";   // the lift and the floor beside it
constexpr const char* IN_THE_LIFT = "5.6,2.2";  // above the cabin's floor, for a baby's size
constexpr float LIFT_X = 9.0f;
constexpr float STRIDE = 7.0f;           // a camera move between two steps of a carrying finger
constexpr double RIDE_SECONDS = 4.5;     // the doors, the curtain and the next floor's build
constexpr float OPEN_Y = 4.8f;           // the display's model when down
constexpr float CLOSED_Y = 14.3f;        // and when up, out of view
constexpr float HIPS_TO_MIDDLE = 1.45f;  // a finger takes a character this far above its feet
constexpr float ABOVE_TABLE = 3.0f;      // and lets go of it this far above the table's foot

using TheatrePlayed = KindPlaytest;

/// The toy is taken for a patient: its record says it is a character.
BaseItem* Patient(const std::string& id) {
    BaseItem* item = Scene::Get().GetItemById(id);
    if (!item) return nullptr;
    auto record = std::make_shared<ItemData>(*item->itemData());
    record->scriptType = ItemScriptTypeConst::CHARACTER;
    item->Archive().itemData = record;
    if (BaseItem* holder = item->ParentItem()) holder->ReleaseAttachItem(item);
    return item;
}

/// A finger takes the character by its hips and lets go of it over the table.
void LayOnTable(KindPlaytest& test, BaseItem* patient, BaseItem* bed) {
    glm::vec2 hips = glm::vec2(patient->GetNode()->Position()) + glm::vec2(0.0f, HIPS_TO_MIDDLE);
    glm::vec2 onTable = glm::vec2(bed->GetNode()->Position()) + glm::vec2(0.0f, ABOVE_TABLE);
    test.Run("drag " + std::to_string(hips.x) + "," + std::to_string(hips.y) + " " + std::to_string(onTable.x) + "," +
             std::to_string(onTable.y) + " 0.3");
}

}  // namespace

TEST_F(TheatrePlayed, TapsRaiseAndLowerTheTableThroughItsThreeHeightsAndItKeepsItsHeight) {
    Open(SURGERY_FLOOR);
    auto* bed = Item<OperationBedItem>("operation_bed");
    ASSERT_TRUE(bed);
    Run("camera " + std::to_string(bed->GetNode()->Position().x));
    // The table's head end, clear of the nurse who stands by it.
    glm::vec2 head = glm::vec2(bed->GetNode()->Position()) + glm::vec2(-1.6f, 1.3f);
    const std::string end = std::to_string(head.x) + "," + std::to_string(head.y);
    struct Step {
        OperationBedItem::State state;
        float y;
    };
    const Step steps[] = {{OperationBedItem::State::Y_2_3, OperationBedItem::Y_2},
                          {OperationBedItem::State::Y_3, OperationBedItem::Y_3},
                          {OperationBedItem::State::Y_2_1, OperationBedItem::Y_2},
                          {OperationBedItem::State::Y_1, OperationBedItem::Y_1}};
    EXPECT_FLOAT_EQ(bed->Model()->LocalPosition().y, OperationBedItem::Y_1);
    for (const Step& step : steps) {
        Sounds();
        Run("tap " + end);
        EXPECT_TRUE(Heard("sound_operation_bed_1"));
        EXPECT_EQ(bed->GetState(), step.state);
        EXPECT_TRUE(bed->IsChanging());
        // A tap while it moves changes nothing.
        Run("tap " + end);
        EXPECT_FALSE(Heard("sound_operation_bed_1"));
        EXPECT_EQ(bed->GetState(), step.state);
        Run("wait 1");
        EXPECT_NEAR(bed->Model()->LocalPosition().y, step.y, 1e-4);
    }
    Run("tap " + end);
    Run("tap " + end);
    Run("wait 1");
    Run("tap " + end);
    Run("wait 1.2");
    Picture("operation_bed_high");
    Open(SURGERY_FLOOR);
    bed = Item<OperationBedItem>("operation_bed");
    ASSERT_TRUE(bed);
    EXPECT_EQ(bed->GetState(), OperationBedItem::State::Y_3);
    EXPECT_FLOAT_EQ(bed->Model()->LocalPosition().y, OperationBedItem::Y_3);
}

// However high over the table a finger lets go of her, she lies down on her side with her head on its pillow.
TEST_F(TheatrePlayed, APatientLetGoAnywhereOverTheTableLiesDownOnIt) {
    Open(SURGERY_FLOOR);
    auto* bed = Item<OperationBedItem>("operation_bed");
    auto* patient = Item<CharacterItem>("C16");
    ASSERT_TRUE(bed && patient);
    glm::vec2 foot(bed->GetNode()->Position());
    Run("camera " + std::to_string(foot.x));
    for (float fingerAbove : {2.7f, 3.3f, 3.9f, 4.5f}) {
        SCOPED_TRACE(fingerAbove);
        Run("drag C16 " + std::to_string(foot.x) + "," + std::to_string(foot.y + fingerAbove) + " 0.3");
        Run("wait 1");
        EXPECT_EQ(patient->ParentItem(), bed);
        EXPECT_EQ(patient->GetAttachType(), BaseItem::AttachType::LieLeft);
        Run("tap operation_displayer/BtnUp");  // the display that came down for her goes up out of the way
        Run("wait 2");
        Run("drag C16 " + std::to_string(foot.x - STRIDE / 2) + ",1.2 0.3");
        Run("wait 1");
        ASSERT_NE(patient->ParentItem(), bed);
    }
}

TEST_F(TheatrePlayed, APatientOnTheTableBringsTheDisplayDownAndStartsTheMonitorAndLeavingSendsItUp) {
    Open(SURGERY_FLOOR);
    auto* bed = Item<OperationBedItem>("operation_bed");
    auto* display = Item<OperationDisplayerItem>("operation_displayer");
    auto* monitor = Item<OperationECGItem>("heart_monitor");
    ASSERT_TRUE(bed && display && monitor);
    Run("camera " + std::to_string(bed->GetNode()->Position().x));
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, CLOSED_Y);
    for (int i = 0; i < OperationECGItem::READINGS; ++i) EXPECT_EQ(monitor->Number(i), 0);
    Picture("theatre_idle");

    // Something that is no character opens nothing.
    BaseItem* pillow = Scene::Get().GetItemById("towel");
    ASSERT_TRUE(pillow);
    if (BaseItem* holder = pillow->ParentItem()) holder->ReleaseAttachItem(pillow);
    ASSERT_TRUE(bed->AttachItem(pillow, DepthType::Ahead, BaseItem::AttachType::Place, false));
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_FALSE(monitor->Running());
    bed->ReleaseAttachItem(pillow);

    // A finger lays the nurse on the table.
    auto* patient = Item<CharacterItem>("C16");
    ASSERT_TRUE(patient);
    Sounds();
    LayOnTable(*this, patient, bed);
    ASSERT_EQ(patient->ParentItem(), bed);
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Running);
    EXPECT_EQ(display->GetType(), OperationDisplayerItem::Type::Main);
    EXPECT_TRUE(monitor->Running());
    EXPECT_TRUE(Heard("sound_ecg"));
    const int starts[][2] = {{10, 29}, {30, 59}, {60, 89}, {10, 88}};
    for (int i = 0; i < OperationECGItem::READINGS; ++i) {
        EXPECT_GE(monitor->Number(i), starts[i][0]);
        EXPECT_LE(monitor->Number(i), starts[i][1]);
    }
    // It slides at 5 units a second, 1.9 s from top to bottom.
    Run("wait 1");
    float halfway = display->Model()->LocalPosition().y;
    EXPECT_GT(halfway, OPEN_Y);
    EXPECT_LT(halfway, CLOSED_Y);
    Run("wait 1");
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, OPEN_Y);
    auto* trace = monitor->Model()->Find("ECG")->GetComponent<FrameAnimation>();
    EXPECT_TRUE(trace->isPlaying);
    Run("wait 3");
    for (int i = 0; i < OperationECGItem::READINGS; ++i) {
        EXPECT_GE(monitor->Number(i), OperationECGItem::MIN_NUM);
        EXPECT_LE(monitor->Number(i), OperationECGItem::MAX_NUM);
    }
    Picture("theatre_patient");

    // A second patient brings the menu back; taking either off sends the display up and stops the monitor.
    display->ChangeType(OperationDisplayerItem::Type::Game4);
    BaseItem* second = Patient("pillow");
    ASSERT_TRUE(second);
    ASSERT_TRUE(bed->AttachItem(second, DepthType::Ahead, BaseItem::AttachType::Place, false));
    EXPECT_EQ(display->GetType(), OperationDisplayerItem::Type::Main);
    // The display hangs over the table while it is down: its close button sends it up, and then a finger takes
    // the nurse off.
    Run("tap operation_displayer/BtnUp");
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_TRUE(monitor->Running());
    Run("wait 2");
    patient->ResetBlinkTime();  // a blink, due at any time, would end the smile before it is looked at
    Run("drag C16 " + std::to_string(bed->GetNode()->Position().x - 4) + ",2.5 0.3");
    EXPECT_NE(patient->ParentItem(), bed);
    EXPECT_EQ(patient->GetFace()->state, CharacterParts::Face::State::Happy);
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_EQ(display->Shown(), nullptr);
    EXPECT_FALSE(monitor->Running());
    EXPECT_FALSE(trace->isPlaying);
    EXPECT_EQ(trace->CurrentFrame(), 0);
    for (int i = 0; i < OperationECGItem::READINGS; ++i) EXPECT_EQ(monitor->Number(i), 0);
    Run("wait 2");
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, CLOSED_Y);

    // A patient found lying at a scene build opens the display at once.
    bed->ReleaseAttachItem(second);
    ASSERT_TRUE(bed->AttachItem(second, DepthType::Ahead, BaseItem::AttachType::Place, true));
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, OPEN_Y);
    EXPECT_EQ(display->GetType(), OperationDisplayerItem::Type::Main);
}

TEST_F(TheatrePlayed, APatientLeftOnTheTableIsFoundThereNextTimeWithTheDisplayDownAndTheMonitorBeeping) {
    Open(SURGERY_FLOOR);
    auto* bed = Item<OperationBedItem>("operation_bed");
    auto* patient = Item<CharacterItem>("C16");
    ASSERT_TRUE(bed && patient);
    Run("camera " + std::to_string(bed->GetNode()->Position().x));
    LayOnTable(*this, patient, bed);
    ASSERT_EQ(patient->ParentItem(), bed);
    Run("wait 1");  // half way down when the child leaves

    // The game is started again the next day: the display is down at once, showing the menu, and the monitor runs.
    Open(SURGERY_FLOOR);
    bed = Item<OperationBedItem>("operation_bed");
    patient = Item<CharacterItem>("C16");
    auto* display = Item<OperationDisplayerItem>("operation_displayer");
    auto* monitor = Item<OperationECGItem>("heart_monitor");
    ASSERT_TRUE(bed && patient && display && monitor);
    EXPECT_EQ(patient->ParentItem(), bed);
    EXPECT_EQ(patient->GetFace()->state, CharacterParts::Face::State::Sleep);
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, OPEN_Y);
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Running);
    EXPECT_EQ(display->GetType(), OperationDisplayerItem::Type::Main);
    EXPECT_TRUE(monitor->Running());
    EXPECT_TRUE(monitor->Model()->Find("ECG")->GetComponent<FrameAnimation>()->isPlaying);
    EXPECT_TRUE(Heard("sound_ecg"));
    int shown = 0;  // the readings have drifted since the build, but they show
    for (int i = 0; i < OperationECGItem::READINGS; ++i) shown += monitor->Number(i);
    EXPECT_GT(shown, 0);
    Run("camera " + std::to_string(bed->GetNode()->Position().x));
    Picture("theatre_patient_found_again");

    // The menu takes a finger as on the first day, and taking the patient off sends the display up.
    Run("tap operation_displayer/BtnUp");
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    Run("wait 2");  // up, out of the finger's way
    Run("drag C16 " + std::to_string(bed->GetNode()->Position().x - 4) + ",2.5 0.3");
    EXPECT_NE(patient->ParentItem(), bed);
    EXPECT_FALSE(monitor->Running());
    Run("wait 2");
    Open(SURGERY_FLOOR);
    display = Item<OperationDisplayerItem>("operation_displayer");
    monitor = Item<OperationECGItem>("heart_monitor");
    ASSERT_TRUE(display && monitor);
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, CLOSED_Y);
    EXPECT_FALSE(monitor->Running());
}

TEST_F(TheatrePlayed, ABabyBroughtUpByTheLiftRestsOnTheTableAndOpensNothing) {
    // A baby of the nursery rides the lift up to the surgery floor.
    Open(NURSERY_FLOOR);
    Run(LIFT_VIEW);
    Run("drag " + std::string(BABY) + " " + IN_THE_LIFT + " 0.3");
    Run("wait 1");
    Run("tap elevator_4/Btns/3");
    Run("wait " + std::to_string(RIDE_SECONDS));
    ASSERT_EQ(Run("items")["screen"], SURGERY_FLOOR);

    // From the lift to the table a finger carries it across the floor a few steps at a time.
    auto* bed = Item<OperationBedItem>("operation_bed");
    auto* display = Item<OperationDisplayerItem>("operation_displayer");
    auto* monitor = Item<OperationECGItem>("heart_monitor");
    BaseItem* baby = Scene::Get().GetItemById(BABY);
    ASSERT_TRUE(bed && display && monitor && baby);
    float tableX = bed->GetNode()->Position().x;
    for (float camera = LIFT_X; camera < tableX; camera += STRIDE) {
        float to = std::min(camera + STRIDE / 2, tableX);
        Run("camera " + std::to_string(camera));
        float y = to < tableX ? 2.0f : bed->GetNode()->Position().y + ABOVE_TABLE;
        Run("drag " + std::string(BABY) + " " + std::to_string(to) + "," + std::to_string(y) + " 0.3");
        Run("wait 1");
    }
    Run("camera " + std::to_string(tableX));
    Picture("theatre_baby_on_table");
    EXPECT_EQ(baby->ParentItem(), bed) << "the baby rests on the table";
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_EQ(display->Shown(), nullptr);
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, CLOSED_Y);
    EXPECT_FALSE(monitor->Running());

    // Still so the next day, and taking it off sends nothing anywhere.
    Open(SURGERY_FLOOR);
    bed = Item<OperationBedItem>("operation_bed");
    display = Item<OperationDisplayerItem>("operation_displayer");
    monitor = Item<OperationECGItem>("heart_monitor");
    baby = Scene::Get().GetItemById(BABY);
    ASSERT_TRUE(bed && display && monitor && baby);
    EXPECT_EQ(baby->ParentItem(), bed);
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, CLOSED_Y);
    EXPECT_FALSE(monitor->Running());
    Run("camera " + std::to_string(tableX));
    Sounds();
    Run("drag " + std::string(BABY) + " " + std::to_string(tableX - 4) + ",2.5 0.3");
    EXPECT_NE(baby->ParentItem(), bed);
    EXPECT_FALSE(Heard("sound_ecg"));
    EXPECT_EQ(display->GetState(), OperationDisplayerItem::State::Closing);
    EXPECT_FLOAT_EQ(display->Model()->LocalPosition().y, CLOSED_Y);
}

TEST_F(TheatrePlayed, TheLampOpensBeforeItLightsAndDarkensAtOnceWhenClosedAndTheArmFollowsTheFinger) {
    Open(SURGERY_FLOOR);
    auto* lamp = Item<OperationLampItem>("operation_lamp");
    auto* arm = Item<OperationMachineItem>("instrument_arm");
    ASSERT_TRUE(lamp && arm);
    Run("camera " + std::to_string(lamp->GetNode()->Position().x));
    ASSERT_EQ(lamp->GetState(), OperationLampItem::State::Open);
    float lit = Scene::Get().LampLight();
    EXPECT_GT(lit, 0.0f);
    EXPECT_TRUE(Shown(lamp, "Light"));

    Run("tap operation_lamp");
    EXPECT_EQ(lamp->GetState(), OperationLampItem::State::Close);
    EXPECT_FALSE(Shown(lamp, "Light"));
    EXPECT_LT(Scene::Get().LampLight(), lit);
    Run("wait 1");
    Run("tap operation_lamp");
    EXPECT_TRUE(lamp->IsAnimating());
    EXPECT_EQ(lamp->GetState(), OperationLampItem::State::Close);  // it lights once it is open
    EXPECT_FALSE(Shown(lamp, "Light"));
    Sounds();
    Run("tap operation_lamp");  // while it turns: nothing
    EXPECT_FALSE(Heard("sound_lamp_open_close"));
    Run("wait 1");
    EXPECT_FALSE(lamp->IsAnimating());
    EXPECT_EQ(lamp->GetState(), OperationLampItem::State::Open);
    EXPECT_TRUE(Shown(lamp, "Light"));
    EXPECT_FLOAT_EQ(Scene::Get().LampLight(), lit);

    // The arm: the head and the pole move with the finger, each stopping at its limit.
    float poleX = arm->PoleX();
    float headY = arm->MachineY();
    glm::vec2 head = glm::vec2(arm->Model()->Find("Pole1/Pole2/Machine")->Position());
    Run("drag " + std::to_string(head.x) + "," + std::to_string(head.y) + " " + std::to_string(head.x + 0.5f) + "," +
        std::to_string(head.y - 0.4f));
    EXPECT_TRUE(arm->IsClickMachine());
    EXPECT_NEAR(arm->PoleX(), std::min(poleX + 0.5f, OperationMachineItem::MAX_POLE_X), 1e-3);
    EXPECT_NEAR(arm->MachineY(), std::max(headY - 0.4f, OperationMachineItem::MIN_MACHINE_Y), 1e-3);
    head = glm::vec2(arm->Model()->Find("Pole1/Pole2/Machine")->Position());
    Run("drag " + std::to_string(head.x) + "," + std::to_string(head.y) + " " + std::to_string(head.x + 3.0f) + "," +
        std::to_string(head.y - 3.0f));
    EXPECT_FLOAT_EQ(arm->PoleX(), OperationMachineItem::MAX_POLE_X);
    EXPECT_FLOAT_EQ(arm->MachineY(), OperationMachineItem::MIN_MACHINE_Y);
    Picture("theatre_arm_lamp");

    Run("tap operation_lamp");
    Open(SURGERY_FLOOR);
    lamp = Item<OperationLampItem>("operation_lamp");
    arm = Item<OperationMachineItem>("instrument_arm");
    ASSERT_TRUE(lamp && arm);
    EXPECT_EQ(lamp->GetState(), OperationLampItem::State::Close);
    EXPECT_FALSE(Shown(lamp, "Light"));
    EXPECT_FLOAT_EQ(arm->PoleX(), OperationMachineItem::MAX_POLE_X);
    EXPECT_FLOAT_EQ(arm->MachineY(), OperationMachineItem::MIN_MACHINE_Y);
}
