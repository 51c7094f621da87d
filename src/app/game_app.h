#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace engine {
class Graphics;
struct Image;
}  // namespace engine

/// How a run of the game is set up: a window for a player, or none for tools and tests.
struct GameOptions {
    engine::EngineConfig engine;
    bool window = true;
    bool startGame = true;  // false: the engine with its services and content only, for tests of the engine's parts
};

/// The whole game: the engine with every service, the content, and the scene that starts it. The executable, the
/// playtest driver and the tests all start the game through this.
class GameApp {
public:
    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    engine::Engine& Engine() { return *engine; }
    /// One frame of the given length; draws only when the window shows or a picture is asked for.
    void Frame(double seconds);
    /// Plays in the window at real time until it is closed.
    int RunWindowLoop();

    /// Logical screen pixels (origin at the bottom left, as fingers are given) of a world point, through the main
    /// camera, and back.
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 screen) const;
    /// The screen as it would be drawn now.
    engine::Image Shot();
    /// Null when no display could be opened: the game then runs without drawing.
    engine::Graphics* GetGraphics() const { return graphics; }

private:
    GameOptions options;
    std::unique_ptr<engine::Engine> engine;
    engine::Graphics* graphics = nullptr;  // a service of the engine
    bool firstPictureNoted = false;
};
