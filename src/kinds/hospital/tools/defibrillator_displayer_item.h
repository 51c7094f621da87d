#pragma once
#include <array>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/digit_readout.h"
#include "items/parts/drifting_readings.h"

class FrameAnimation;

/// The heart-starter's screen: asleep it shows "00" three times and a still trace; while paddles touch a chest it
/// shows three readings that drift in bursts and a running trace.
class DefibrillatorDisplayerItem : public BaseItem {
public:
    static constexpr int MIN_NUM = 60, MAX_NUM = 99;
    static constexpr int FIRST_LOW = 70, FIRST_HIGH = 88;  // the readings when it wakes
    static constexpr int DRIFT = 2;                        // a step moves a reading by at most this either way
    static constexpr float PAUSE_SECONDS = 0.4f;           // still at the start of each burst
    static constexpr float BURST_SECONDS = 1.4f;           // one pause and its changes
    static constexpr int READINGS = 3;

    DefibrillatorDisplayerItem() : readings(READINGS, MIN_NUM, MAX_NUM, DRIFT) {}

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;

    void AddTarget(BaseItem* item);
    void RemoveTarget(BaseItem* item);
    bool IsAwake() const { return !targets.empty(); }
    int Number(int i) const { return shown[static_cast<size_t>(i)]; }

private:
    void ShowReadings();
    void ShowAsleep();

    std::array<DigitReadout, READINGS> numbers;
    std::array<int, READINGS> shown{};
    DriftingReadings readings;
    engine::Handle<FrameAnimation> ecg;
    float timer1 = 0;                      // seconds into the current burst
    engine::HandleList<BaseItem> targets;  // the paddles that touch a chest
};
