#pragma once
#include <array>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

class FrameAnimation;

/// The theatre's heart monitor. While a patient lies on the operating table it beeps, its trace runs and its four
/// readings drift a little every 0.2 s; otherwise it is dark, all readings 0.
class OperationECGItem : public BaseItem {
public:
    OperationECGItem() = default;
    static constexpr int MIN_NUM = 0;
    static constexpr int MAX_NUM = 99;
    static constexpr int READINGS = 4;
    static constexpr float STEP_SECONDS = 0.2f;
    static constexpr int DRIFT = 2;  // each step changes a reading by at most this much either way

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;

    void IsRunning(bool val);
    bool Running() const { return isRunning; }
    int Number(int reading) const { return nums[static_cast<size_t>(reading)]; }
    /// Shows `n` on the reading, clamped to 0..99, always with two digits.
    void SetNumber(int n, int reading);

protected:
    /// A monitor that shows the same readings and trace without the beeping.
    struct Silent {};
    explicit OperationECGItem(Silent) : beeps(false) {}

private:
    void ShowAll();

    bool beeps = true;
    bool isRunning = false;
    float timer = 0;  // seconds since the last drift
    std::array<int, READINGS> nums{};
    std::array<DigitReadout, READINGS> readouts;
    engine::Handle<FrameAnimation> ecg;
};
