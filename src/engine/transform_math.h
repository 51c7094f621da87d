#pragma once
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// A plane transform (column-major 2D affine): scale, then a turn counter-clockwise in degrees, then a move.
inline glm::mat3 ComposeTransform(glm::vec2 position, float degrees, glm::vec2 scale) {
    float radians = glm::radians(degrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    return glm::mat3(c * scale.x, s * scale.x, 0.0f, -s * scale.y, c * scale.y, 0.0f, position.x, position.y, 1.0f);
}

}  // namespace engine
