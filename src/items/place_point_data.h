#pragma once
#include <glm/vec2.hpp>

/// The answer of a place search: whether a place was found, and where (world units).
struct PlacePointData {
    bool result = false;
    glm::vec2 position{0.0f};
};
