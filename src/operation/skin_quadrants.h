#pragma once
#include <glm/vec2.hpp>

/// The four quadrants of the patch of skin that the wound games lay their wounds in, one wound to a quadrant: 0 upper
/// left, 1 upper right, 2 lower left, 3 lower right. Each game gives the ranges of its own wounds' local positions.
namespace SkinQuadrants {

inline constexpr int COUNT = 4;
inline constexpr float TURN = 45.0f;  // degrees either way that a wound lies turned at random

struct Range {
    float min = 0.0f, max = 0.0f;
};

/// Where a game's wounds may lie: x on the left and on the right, y in the upper and in the lower half.
struct Ranges {
    Range left, right, upper, lower;
};

/// A random local position in the quadrant (x drawn first); (0, 0) for any other number.
glm::vec2 RandomPosition(int quadrant, const Ranges& ranges);
/// A random turn of a wound, in degrees.
float RandomTurn();

}  // namespace SkinQuadrants
