#pragma once

namespace engine {
class Engine;
}

/// The scene that the application starts in: the start notice with its owner, registration number and age mark,
/// and the privacy panel asking for consent, over a canvas of its own; `Health` runs it.
class StartScene {
public:
    StartScene() = delete;

    static constexpr const char* NAME = "start";
    static constexpr const char* NOTICE_PATH = "prefabs/ui/scene/startnotice";
    static constexpr const char* CANVAS = "Canvas";

    static void Register(engine::Engine& engine);
    /// Builds the scene into the running one.
    static void Build();
};
