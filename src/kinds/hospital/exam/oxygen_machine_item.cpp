/*
 * Simulates a machine with a knob, a number and two needles. A tap switches the state at once and
 * starts the knob's turn, which LateTick then plays out on its own timer. While open, the number
 * and needles wander at random; while closed, LateTick brings the needles back to zero. Only the
 * on or off state is saved beyond the base data, so readings and needle swings start anew after
 * loading.
 */
#include "kinds/hospital/exam/oxygen_machine_item.h"

#include <algorithm>
#include <cmath>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"

namespace {

constexpr float MIN_WAIT = 0.8f;  // seconds a needle keeps one step
constexpr float MAX_WAIT = 1.5f;
constexpr float FALL_FAST = -1.2f;  // degrees per frame of a falling needle, both ends
constexpr float FALL_SLOW = -0.7f;
constexpr float RISE_SLOW = 0.5f;  // and of a rising one
constexpr float RISE_FAST = 1.0f;
constexpr float HALF = 0.5f;

}  // namespace

void OxygenMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    btn.Reset(model ? model->Find("Btn") : nullptr);
    numTrans.Find(model.Get(), "Num");
    pointer1.node.Reset(model ? model->Find("Pointer1") : nullptr);
    pointer2.node.Reset(model ? model->Find("Pointer2") : nullptr);
    // Needed because SetState does nothing when the state is unchanged, and a machine loaded as
    // closed already has that state.
    ShowNumber(0);
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void OxygenMachineItem::ShowNumber(int val) {
    num = val;
    numTrans.Show(val);
}

void OxygenMachineItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (state == State::Close) {
        ShowNumber(0);
        StopDragEffect();
        return;
    }
    ShowNumber(engine::Random::Int(MIN_NUM, MAX_NUM - 1));
    RandomPointerParam(pointer1);
    RandomPointerParam(pointer2);
    PlayDragEffect(EFFECT_Z);
}

void OxygenMachineItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Taps are ignored until the knob has finished, so a turn starts from one of its two end
    // angles.
    if (isPlayAnim) return;
    bool closing = state == State::Open;
    originalBtnAngle = closing ? KNOB_OPEN : KNOB_CLOSE;
    targetBtnAngle = closing ? KNOB_CLOSE : KNOB_OPEN;
    SetState(closing ? State::Close : State::Open);
    // Clears the time left from the previous run, so the number and both needles begin full waits.
    timer = numTimer = pointer1.timer = pointer2.timer = 0;
    isPlayAnim = true;
}

// Reverses the needle at each draw: a rising one falls next and a falling one rises. From a step
// of 0, as at the start, it falls half the time, rises a quarter and rests a quarter. Once it has
// moved it does not draw a rest again.
void OxygenMachineItem::RandomPointerParam(Needle& needle) {
    needle.waitTime = engine::Random::Range(MIN_WAIT, MAX_WAIT);
    float previous = needle.addVal;
    bool falls = previous > 0 || (previous == 0 && engine::Random::Value() < HALF);
    if (falls) {
        needle.addVal = engine::Random::Range(FALL_FAST, FALL_SLOW);
    } else if (previous < 0 || engine::Random::Value() >= HALF) {
        needle.addVal = engine::Random::Range(RISE_SLOW, RISE_FAST);
    } else {
        needle.addVal = 0;
    }
}

void OxygenMachineItem::StepNeedle(Needle& needle, float dt) {
    needle.timer += dt;
    if (needle.waitTime < needle.timer) {
        needle.timer = 0;
        RandomPointerParam(needle);
    }
    // One step a frame, whatever the frame's length.
    needle.angle = std::clamp(needle.angle + needle.addVal, MIN_ANGLE, MAX_ANGLE);
    if (needle.node) needle.node->SetLocalRotation(needle.angle);
}

void OxygenMachineItem::LateTick() {
    BaseItem::LateTick();
    float dt = engine::Time::Delta();
    if (isPlayAnim) {
        timer += KNOB_SPEED * dt;
        // The timer runs from 0 to 1 at 2 per second; at 0.5, a quarter of a second in, the knob
        // stands at 45 degrees.
        curBtnAngle = engine::LerpAngle(originalBtnAngle, targetBtnAngle, timer);
        if (btn) btn->SetLocalRotation(curBtnAngle);
        if (timer >= 1.0f) isPlayAnim = false;
    }
    if (state == State::Open) {
        numTimer += dt;
        if (numTimer > NUM_SECONDS) {
            numTimer = 0;
            // Moves by one at most and stops at the limits: 99 plus 1 stays 99.
            ShowNumber(std::clamp(num + engine::Random::Int(-1, 1), MIN_NUM, MAX_NUM));
        }
        StepNeedle(pointer1, dt);
        StepNeedle(pointer2, dt);
        return;
    }
    for (Needle* needle : {&pointer1, &pointer2}) {
        if (needle->angle == 0) continue;
        // The step is never larger than the angle left, so the needle lands exactly on 0 without
        // swinging past: 1.4 becomes 0.4 and then 0. That exact 0 lets the test above skip it from
        // then on.
        needle->angle -= std::clamp(needle->angle, -SINK_PER_FRAME, SINK_PER_FRAME);
        if (needle->node) needle->node->SetLocalRotation(needle->angle);
    }
}

void OxygenMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
