/*
 * Turns the model along a list of angles read from the record. A tap picks the next index and its
 * angle, and LateTick blends towards it while isPlayAnim holds off further taps. During a turn
 * state already names the target, so a save made midway is restored at the turn's end by SetState.
 */
#include "kinds/everyday/switches/rotate_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/util/trace.h"
#include "items/parts/script_params.h"

namespace {

constexpr size_t LEAST_ANGLES_TO_TURN = 2;

}  // namespace

void RotateItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const std::string& params = itemData()->scriptParams;
    if (params.empty()) {
        Trace::LogError(Id() + " 未配置旋转参数", GetNode());
    } else if (auto parsed = ScriptParams::WholeNumbers(params)) {
        angles = std::move(*parsed);
    } else {
        Trace::LogError(Id() + " 未配置旋转参数: \"" + params + "\"", GetNode());
    }
    turnLeft = Archive().intParam1 == 1;
    SetState(Archive().intParam2);
}

void RotateItem::SetState(int val) {
    // A saved index beyond a shorter list, or any index with an empty list, becomes 0.
    state = val >= 0 && static_cast<size_t>(val) < angles.size() ? val : 0;
    if (angles.empty()) return;
    curVal = static_cast<float>(angles[static_cast<size_t>(state)]);
    model->SetLocalRotation(curVal);
}

void RotateItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // The bounces below need indexes 1 and last - 1 to exist, so a single angle cannot turn.
    if (isPlayAnim || angles.size() < LEAST_ANGLES_TO_TURN) return;
    isPlayAnim = true;
    timer = 0;
    originalVal = model->LocalRotation();
    int last = static_cast<int>(angles.size()) - 1;
    if (turnLeft) {
        if (--state < 0) state = 1, turnLeft = false;
    } else {
        // With three angles the indexes run 0, 1, 2, 1, 0, 1: stepping past 2 gives last - 1,
        // which is 1, and reverses the direction, as the other branch does below 0.
        if (++state > last) state = last - 1, turnLeft = true;
    }
    targetVal = static_cast<float>(angles[static_cast<size_t>(state)]);
    // Called through the base, since this class's own override is empty.
    BaseItem::PlayClickSound();
}

void RotateItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    // Capped at 1, so that a long frame cannot carry the part past its target.
    timer = std::min(1.0f, timer + TURNS_PER_SECOND * engine::Time::Delta());
    curVal = engine::LerpAngle(originalVal, targetVal, timer);
    model->SetLocalRotation(curVal);
    if (timer >= 1) isPlayAnim = false;
}

void RotateItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::INT_PARAM_1, turnLeft ? 1 : 0);
    obj.SetInt(AttributeName::INT_PARAM_2, state);
}
