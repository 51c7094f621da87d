#pragma once
#include <algorithm>

namespace engine {

/// The light that the lit material multiplies by: an ambient floor that keeps a dark room dusky, plus the lamps.
struct SceneLight {
    static constexpr float DEFAULT_AMBIENT = 0.45f;

    float ambient = DEFAULT_AMBIENT;
    float lamps = 1;  // summed intensity of the lamps that are on; a room without lamps keeps 1

    float Brightness() const { return std::clamp(ambient + lamps, ambient, 1.0f); }
};

}  // namespace engine
