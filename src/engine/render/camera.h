#pragma once
#include <glm/vec2.hpp>

namespace engine {

/// An orthographic camera looking along +z at the world plane. Units are world units; y is up.
struct Camera {
    static constexpr float DEFAULT_HALF_HEIGHT = 5.12f;  // half the visible height, world units
    static constexpr double DEFAULT_Z = -6;
    static constexpr double DEFAULT_FAR = 1000;  // depth range in front of the camera

    glm::vec2 centre{0, 0};
    float halfHeight = DEFAULT_HALF_HEIGHT;
    double z = DEFAULT_Z;
    double far = DEFAULT_FAR;  // items whose z lies beyond z + far are not drawn, nor those behind the camera

    bool Clips(double itemZ) const { return itemZ > z + far || itemZ < z; }
};

}  // namespace engine
