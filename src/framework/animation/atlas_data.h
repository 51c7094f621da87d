#pragma once
#include <vector>

#include "engine/render/sprite.h"

/// An authored list of sprites, in order: the frames of a flip-book, the digits of a readout. Shared by every copy
/// of the template it comes with.
struct AtlasData {
    std::vector<engine::SpritePtr> sprites;
};
