/*
 * Drives the three numbers and the trace of a heart-starter screen from the list of paddles now on
 * a chest. AddTarget wakes the screen when that list was empty, LateTick drifts the readings while
 * it is not, and RemoveTarget blanks them once it is. The list is pruned before it is tested, so
 * paddles that no longer exist cannot keep the screen awake.
 */
#include "kinds/hospital/tools/defibrillator_displayer_item.h"

#include <string>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"

void DefibrillatorDisplayerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    for (int i = 0; i < READINGS; ++i) {
        std::string path = "Num" + std::to_string(i + 1);
        numbers[static_cast<size_t>(i)].Find(model.Get(), path.c_str());
    }
    if (engine::Node* trace = model ? model->Find("ECG") : nullptr) ecg.Reset(trace->GetComponent<FrameAnimation>());
    ShowAsleep();
}

void DefibrillatorDisplayerItem::AddTarget(BaseItem* item) {
    targets.Prune();
    // A second paddle joins a running screen without redrawing the numbers or restarting the
    // trace.
    if (targets.empty()) {
        readings.Draw(FIRST_LOW, FIRST_HIGH);
        timer1 = 0;
        ShowReadings();
        if (FrameAnimation* trace = ecg.Get()) trace->Play(true);
    }
    if (item && !targets.Contains(item)) targets.Add(item);
}

void DefibrillatorDisplayerItem::RemoveTarget(BaseItem* item) {
    targets.Remove(item);
    targets.Prune();
    if (targets.empty()) ShowAsleep();
}

void DefibrillatorDisplayerItem::LateTick() {
    targets.Prune();
    if (targets.empty()) {
        // A zero in shown[0] marks the sleeping screen, so it is blanked once and not on each idle
        // frame.
        if (shown[0] != 0) ShowAsleep();  // the last paddles went away without a word
        return;
    }
    float dt = engine::Time::Delta();
    timer1 += dt;
    // The first 0.4 s of a 1.4 s cycle stand still; the readings then step for about a second
    // until timer1 wraps to 0.
    if (timer1 < PAUSE_SECONDS) return;
    if (readings.Step(dt)) ShowReadings();
    if (timer1 > BURST_SECONDS) timer1 = 0;
}

void DefibrillatorDisplayerItem::ShowReadings() {
    for (int i = 0; i < READINGS; ++i) {
        shown[static_cast<size_t>(i)] = readings.Value(i);
        numbers[static_cast<size_t>(i)].Show(readings.Value(i));
    }
}

void DefibrillatorDisplayerItem::ShowAsleep() {
    for (int i = 0; i < READINGS; ++i) {
        shown[static_cast<size_t>(i)] = 0;
        numbers[static_cast<size_t>(i)].Show(0);
    }
    if (FrameAnimation* trace = ecg.Get()) {
        trace->GotoFirstFrame();
        trace->Stop();
    }
}
