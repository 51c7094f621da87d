#pragma once
#include <algorithm>

#include "engine/math.h"

namespace engine {

/// The light that lit items are multiplied by: an ambient floor, a little blue like dusk, so that a room with every
/// lamp off is dim but never black, plus the lamps, whose light brings every channel up to full.
struct SceneLight {
    static constexpr Color DEFAULT_AMBIENT{0.42f, 0.45f, 0.58f, 1};

    Color ambient = DEFAULT_AMBIENT;
    float lamps = 1;  // summed intensity of the lamps that are on; a room without lamps keeps 1

    Color Multiplier() const {
        auto channel = [this](float floor) { return std::clamp(floor + lamps, floor, 1.0f); };
        return {channel(ambient.r), channel(ambient.g), channel(ambient.b), 1};
    }
};

}  // namespace engine
