#pragma once
#include <cstddef>
#include <vector>

/// Numbers that wander as a patient's vital signs do on a monitor: every few tenths of a second each moves by a
/// random whole step and stays within its range.
class DriftingReadings {
public:
    static constexpr float STEP_SECONDS = 0.2f;

    /// `count` readings kept within `low`..`high`, each moving by at most `step` either way per step.
    DriftingReadings(int count, int low, int high, int step);

    /// Each reading from `from` to `to` at random (clamped to the range), and the step timer restarts.
    void Draw(int from, int to);
    /// All readings at `value` (clamped), and the step timer restarts.
    void SetAll(int value);
    /// Advances by `dt` seconds; true when the readings moved and should be shown anew.
    bool Step(float dt);
    int Value(int i) const { return values[static_cast<size_t>(i)]; }
    int Count() const { return static_cast<int>(values.size()); }

private:
    int Clamped(int value) const;

    std::vector<int> values;
    int low, high, step;
    float timer = 0;  // seconds since the last step
};
