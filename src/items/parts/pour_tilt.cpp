/*
 * Eases an angle by a share of what remains: 0.02 seconds covers a fifth of it.
 */
#include "items/parts/pour_tilt.h"

#include <cmath>

#include "engine/math.h"

float PourTilt::Step(float angle, float target, float dt) {
    // Easing alone would only creep closer, so the last bit is skipped and callers can compare
    // with the target exactly.
    if (std::abs(engine::DeltaAngle(angle, target)) < TOLERANCE) return target;
    return engine::LerpAngle(angle, target, dt * RATE);
}
