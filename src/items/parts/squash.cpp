/*
 * Computes a scale that runs linearly to the squashed shape and back: 0.05 and 0.15 seconds after
 * `Start` both give (1.05, 0.95).
 */
#include "items/parts/squash.h"

#include <glm/common.hpp>

void Squash::Start() {
    running = true;
    timer = 0;
}

glm::vec2 Squash::Step(float dt) {
    if (!running) return REST;
    timer += dt;
    if (timer <= HALF_SECONDS) return glm::mix(REST, SQUASHED, timer / HALF_SECONDS);
    if (timer <= 2 * HALF_SECONDS) return glm::mix(SQUASHED, REST, (timer - HALF_SECONDS) / HALF_SECONDS);
    // The step that ends the run still returns the exact rest scale, so a caller that steps only
    // while running is not left slightly squashed.
    running = false;
    return REST;
}
