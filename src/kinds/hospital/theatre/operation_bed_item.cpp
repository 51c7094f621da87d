/*
 * Moves the table through its heights and links the patient on it to the operating display and the
 * heart monitor. A tap sets the next state and the two ends of the move, and LateTick carries the
 * model there. Attaching a character opens the display and starts the monitor, and releasing that
 * character undoes both. Either partner may be absent, in which case the other still works.
 */
#include "kinds/hospital/theatre/operation_bed_item.h"

#include "characters/character_item.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/hospital/theatre/operation_ecg_item.h"
#include "operation/operation_displayer_item.h"

void OperationBedItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    displayer.ByScriptType(ItemScriptTypeConst::OPERATION_DISPLAYER);
    ecg.ByScriptType(ItemScriptTypeConst::OPERATION_ECG);
}

void OperationBedItem::ResetState() {
    BaseItem::ResetState();
    int archived = Archive().state;
    // Only 0 to 3 name a state; another archived number puts the table at its lowest height
    // instead of being cast to a state that does not exist.
    SetState(archived >= 0 && archived <= static_cast<int>(State::Y_2_1) ? static_cast<State>(archived) : State::Y_1);
}

void OperationBedItem::SetModelY(float y) {
    if (!model) return;
    model->SetLocalPosition(glm::vec2(model->LocalPosition().x, y));
}

// Jumps straight to the height and drops any move in progress. Both middle states share one height
// and differ only in where the next tap leads.
void OperationBedItem::SetState(State val) {
    state = val;
    isPlayAnim = false;
    SetModelY(val == State::Y_1 ? Y_1 : val == State::Y_3 ? Y_3 : Y_2);
}

void OperationBedItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Taps during a move are ignored, so each move starts from the height where the last one
    // ended.
    if (isPlayAnim) return;
    switch (state) {
        case State::Y_1:
            // The state becomes the destination's at once, so a save made during the move restores
            // the table at its end. Four taps from the bottom go 1.45, 1.75, 2.05, 1.75 and back
            // to 1.45.
            curVal = Y_1, targetVal = Y_2, state = State::Y_2_3;
            break;
        case State::Y_2_3:
            curVal = Y_2, targetVal = Y_3, state = State::Y_3;
            break;
        case State::Y_3:
            curVal = Y_3, targetVal = Y_2, state = State::Y_2_1;
            break;
        case State::Y_2_1:
            curVal = Y_2, targetVal = Y_1, state = State::Y_1;
            break;
    }
    AudioManager::Instance().PlaySound(AudioConst::OPERATION_BED_1);
    timer = 0;
    isPlayAnim = true;
}

void OperationBedItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    timer += engine::Time::Delta();
    // The share of the move done sets the height: half a second into the first step gives 1.6.
    SetModelY(engine::Lerp(curVal, targetVal, timer / CHANGE_SECONDS));
    if (timer >= CHANGE_SECONDS) isPlayAnim = false;
}

// Accepts null, which lets ReleaseAttachItem use it before following the pointer.
bool OperationBedItem::IsPatient(const BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::CHARACTER;
}

OperationDisplayerItem* OperationBedItem::Displayer() {
    return displayer.As<OperationDisplayerItem>();
}

OperationECGItem* OperationBedItem::Ecg() {
    return ecg.As<OperationECGItem>();
}

bool OperationBedItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    // Other things may lie on the table too, without waking the display or the monitor.
    if (!IsPatient(item)) return true;
    if (OperationDisplayerItem* display = Displayer()) {
        // A patient restored with the scene finds the display already open; one laid down sees it come down.
        if (updatePosition)
            display->SetRunningState();
        else
            display->OpenDisplayer();
    }
    if (OperationECGItem* monitor = Ecg()) monitor->IsRunning(true);
    return true;
}

void OperationBedItem::ReleaseAttachItem(BaseItem* item) {
    // Worked out before the base release, while the item's parent still tells whether it lay here;
    // releasing a character held elsewhere must not close the display.
    bool patient = IsPatient(item) && item->ParentItem() == this;
    BaseItem::ReleaseAttachItem(item);
    if (!patient) return;
    // The patient test goes by script type, so the cast is checked separately; the display and
    // monitor are stopped even if it fails.
    if (auto* character = dynamic_cast<CharacterItem*>(item))
        character->ChangeFaceAnimation(CharacterItem::FaceState::Happy);
    if (OperationDisplayerItem* display = Displayer()) display->CloseDisplayer();
    if (OperationECGItem* monitor = Ecg()) monitor->IsRunning(false);
}

void OperationBedItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
