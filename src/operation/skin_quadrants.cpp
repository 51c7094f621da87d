/*
 * Draws a wound's local position within one quadrant, and its tilt, from the shared random
 * generator.
 */
#include "operation/skin_quadrants.h"

#include "engine/random.h"

namespace SkinQuadrants {

glm::vec2 RandomPosition(int quadrant, const Ranges& ranges) {
    if (quadrant < 0 || quadrant >= COUNT) return glm::vec2(0.0f);
    // Parity picks the column and the half picks the row: 2 is even but not below 2, so it draws
    // from left and lower.
    const Range& across = quadrant % 2 == 0 ? ranges.left : ranges.right;
    float x = engine::Random::Range(across.min, across.max);
    const Range& down = quadrant < 2 ? ranges.upper : ranges.lower;
    float y = engine::Random::Range(down.min, down.max);
    return {x, y};
}

float RandomTurn() {
    return engine::Random::Range(-TURN, TURN);
}

}  // namespace SkinQuadrants
