/*
 * Folds the input into one period, then picks a slope: 5.5 becomes 1.5 and gives 0.5.
 */
#include "framework/util/math_util.h"

#include <cmath>

namespace {
constexpr float PERIOD = 4.0f;
}

float MathUtil::GetCurveValue(float v) {
    float t = std::fmod(v, PERIOD);
    if (t <= 1.0f) return t;
    if (t <= 3.0f) return 2.0f - t;
    return t - PERIOD;
}
