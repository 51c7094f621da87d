#pragma once
#include "app/game_app.h"

namespace test_support {

/// The engine with every service and the baked content, without a window and without starting the game, for tests
/// that lay out and drive the parts they need themselves.
inline GameOptions HeadlessGame() {
    GameOptions options;
    options.window = false;
    options.engine.headless = true;
    options.engine.resourcesFolder = MENDWELL_RESOURCES;
    options.startGame = false;
    return options;
}

}  // namespace test_support
