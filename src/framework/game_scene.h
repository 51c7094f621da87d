#pragma once
#include <functional>

#include "framework/client/client_startup.h"

namespace engine {
class Engine;
}

/// The scene the game runs in: the main camera, the screens' canvas with its camera and layer, the UI event system,
/// and the bootstrap, which brings up everything else.
class GameScene {
public:
    GameScene() = delete;

    static constexpr const char* NAME = "game";
    static constexpr const char* MAIN_CAMERA = "Main Camera";
    static constexpr const char* CANVAS = "Canvas";
    static constexpr const char* UI_CAMERA = "UICamera";
    static constexpr const char* UI_LAYER = "UILayer";
    static constexpr const char* EVENT_SYSTEM = "EventSystem";
    static constexpr const char* CLIENT = "Client";

    /// Registers the scene's builder, and the behaviours that models' sprite lists get; `startup` is asked for the
    /// bootstrap's steps each time the scene is built.
    static void Register(engine::Engine& engine, std::function<ClientStartup()> startup);
    /// Builds the scene into the running one.
    static void Build(const ClientStartup& startup);
};
