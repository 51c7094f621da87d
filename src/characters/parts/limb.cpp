/*
 * Plays pending swing into the upper part's angle frame by frame, down before up, and with none
 * pending eases the angle back to rest.
 */
#include "characters/parts/limb.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/node.h"

namespace CharacterParts {

namespace {
constexpr float SNAP = 0.3f;  // degrees from rest at which the easing ends
}  // namespace

void Limb::SetUpperAngle(float angle) {
    upperAngle = angle;
    if (upper) upper->SetLocalRotation(angle);
}

void Limb::Swing(float dt, float speed, float ease, bool capUp) {
    if (downAngle > 0) {
        float step = speed * dt;
        downAngle -= step;
        upperAngle -= step;
        // At the lower limit the swing still pending is dropped, not saved.
        if (upperAngle <= minUpperAngle) {
            upperAngle = minUpperAngle;
            upAngle = downAngle = 0;
        }
    } else if (upAngle > 0) {
        float step = speed * dt;
        // With 2 degrees left and a step of 4, the part turns by 2.
        if (capUp) step = std::min(step, upAngle);
        upAngle -= step;
        upperAngle += step;
        if (upperAngle >= maxUpperAngle) {
            upperAngle = maxUpperAngle;
            upAngle = 0;
        } else if (upAngle <= 0) {
            upAngle = downAngle = 0;
        }
    } else if (upperAngle != normalUpperAngle) {
        // Easing by a fraction may never quite arrive, so the last 0.3 degrees are snapped; the
        // cap at 1 keeps a long frame from overshooting.
        if (std::abs(upperAngle - normalUpperAngle) < SNAP)
            upperAngle = normalUpperAngle;
        else
            upperAngle = glm::mix(upperAngle, normalUpperAngle, std::min(1.0f, ease * dt));
    }
    SetUpperAngle(upperAngle);
}

}  // namespace CharacterParts
