/*
 * Drives the monitor from one switch: IsRunning draws starting numbers or zeroes them, and
 * LateTick then walks them at random until it is switched off. The numbers live in nums and reach
 * the screen through ShowAll, so a change to nums is followed by a ShowAll. SetNumber writes to a
 * readout alone and leaves nums as it was, so the next ShowAll replaces what it showed.
 */
#include "kinds/hospital/theatre/operation_ecg_item.h"

#include <algorithm>
#include <string>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"
#include "framework/consts/audio_const.h"

namespace {

// The range each reading starts from when the monitor comes on, both ends included.
constexpr int START_RANGES[OperationECGItem::READINGS][2] = {{10, 29}, {30, 59}, {60, 89}, {10, 88}};

}  // namespace

void OperationECGItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    for (int i = 0; i < READINGS; ++i)
        readouts[static_cast<size_t>(i)].Find(model.Get(), ("Num" + std::to_string(i + 1)).c_str());
    if (engine::Node* trace = model->Find("ECG")) ecg.Reset(trace->GetComponent<FrameAnimation>());
    if (FrameAnimation* trace = ecg.Get()) {
        trace->GotoFirstFrame();
        trace->Stop();
    }
    ShowAll();
}

void OperationECGItem::IsRunning(bool val) {
    // A repeated call with the same value must not draw new start readings or start the sound
    // again.
    if (isRunning == val) return;
    isRunning = val;
    FrameAnimation* trace = ecg.Get();
    if (val) {
        for (int i = 0; i < READINGS; ++i)
            nums[static_cast<size_t>(i)] = engine::Random::Int(START_RANGES[i][0], START_RANGES[i][1]);
        if (trace) trace->Play();
        if (beeps) PlayAudio(AudioConst::ECG, true);
    } else {
        nums.fill(0);
        if (trace) {
            trace->GotoFirstFrame();
            trace->Stop();
        }
        if (beeps) RemoveAudioPlayer();
    }
    ShowAll();
    timer = 0;
}

void OperationECGItem::LateTick() {
    BaseItem::LateTick();
    if (!isRunning) return;
    timer += engine::Time::Delta();
    if (timer < STEP_SECONDS) return;
    // The remainder is dropped, so a frame of 1 s gives one step, not five.
    timer = 0;
    // At the ends the clamp holds: 98 with a drift of +2 gives 100 and is kept as 99.
    for (int& n : nums) n = std::clamp(n + engine::Random::Int(-DRIFT, DRIFT), MIN_NUM, MAX_NUM);
    ShowAll();
}

void OperationECGItem::SetNumber(int n, int reading) {
    if (reading < 0 || reading >= READINGS) return;
    readouts[static_cast<size_t>(reading)].Show(std::clamp(n, MIN_NUM, MAX_NUM));
}

void OperationECGItem::ShowAll() {
    for (int i = 0; i < READINGS; ++i) SetNumber(nums[static_cast<size_t>(i)], i);
}
