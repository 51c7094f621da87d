#pragma once
#include <glm/vec2.hpp>

#include "engine/engine.h"

namespace test_support {

/// The engine's settings for a run without a window, at a screen of `size` logical pixels (the game's own unless
/// a test asks for another).
inline engine::EngineConfig HeadlessEngine(glm::ivec2 size = engine::EngineConfig{}.screenSize) {
    engine::EngineConfig config;
    config.headless = true;
    config.screenSize = size;
    return config;
}

}  // namespace test_support
