/*
 * Keeps a set of integers that random steps move at a fixed pace, with every write clamped to the
 * range.
 */
#include "items/parts/drifting_readings.h"

#include <algorithm>

#include "engine/random.h"

DriftingReadings::DriftingReadings(int count, int lowest, int highest, int maxStep)
    : values(static_cast<size_t>(std::max(count, 0)), lowest), low(lowest), high(highest), step(maxStep) {}

void DriftingReadings::Draw(int from, int to) {
    for (int& value : values) value = Clamped(engine::Random::Int(from, to));
    timer = 0;
}

void DriftingReadings::SetAll(int value) {
    std::fill(values.begin(), values.end(), Clamped(value));
    timer = 0;
}

bool DriftingReadings::Step(float dt) {
    timer += dt;
    if (timer < STEP_SECONDS) return false;
    // Drops the time left over instead of carrying it on: a dt of 0.5 makes one step, not two.
    timer = 0;
    for (int& value : values) value = Clamped(value + engine::Random::Int(-step, step));
    return true;
}

int DriftingReadings::Clamped(int value) const {
    return std::clamp(value, low, high);
}
