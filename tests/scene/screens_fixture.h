#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "engine/http/canned_network.h"
#include "engine/http/http.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "framework/client/client.h"
#include "framework/events/event_names.h"
#include "framework/game_scene.h"
#include "framework/ui/ui_manager.h"
#include "scene/controller/scene_controller.h"
#include "scene/play/scene.h"
#include "scene/screens/loading_view.h"
#include "scene/screens/main_view.h"
#include "support/frame_seconds.h"

/// Parses at once, so that start-up goes straight on to the screen controller.
struct InstantConfig : EventObject {
    void Init() override { Fire(BaseEvent(GameEvent::PARSE_CONFIG, std::vector<EventValue>{true, 2, 2})); }
};

/// The real game without a window over the baked screens, started as the bootstrap starts it, with a stand-in
/// network and fingers on the canvas.
struct ScreensFixture : ::testing::Test {
    static constexpr double FRAME = test_support::FRAME_SECONDS;

    explicit ScreensFixture(glm::ivec2 size = {1280, 720}, RecommendSource recommend = {},
                            std::string resources = MENDWELL_RESOURCES) {
        engine::Log::SetQuiet(true);
        MainView::recommendSource = std::move(recommend);
        GameOptions options;
        options.window = false;
        options.engine.headless = true;
        options.engine.screenSize = size;
        options.engine.resourcesFolder = resources;
        options.startGame = false;  // each test starts it in its own way
        // The stored town is the process's own: the save manager keeps the first data folder it is given.
        options.engine.dataFolder =
            (std::filesystem::temp_directory_path() / ("mendwell-screens-" + std::to_string(getpid()))).string();
        app = std::make_unique<GameApp>(options);
        auto canned = std::make_unique<engine::CannedNetwork>();
        network = canned.get();
        previousNetwork = engine::Http::Install(std::move(canned));
        engine::Log::TakeProblems();
    }
    ~ScreensFixture() override {
        engine::Http::Install(std::move(previousNetwork));
        app.reset();
        MainView::recommendSource = {};
    }

    /// Builds the game scene and runs its first frame, which brings up the screen controller; without a start-up
    /// of its own, the tables count as parsed at once.
    void StartGame(std::optional<ClientStartup> given = std::nullopt) {
        ClientStartup startup;
        startup.configManager = [this]() -> EventObject& { return config; };
        startup.createController = [] { return std::make_unique<SceneController>(); };
        GameScene::Build(given ? *given : startup);
        Frames(1);
    }

    SceneController& Controller() { return *dynamic_cast<SceneController*>(Client::Instance()->SceneController()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    /// Frames until the condition holds; the frames it took, or -1 when it never held.
    int RunUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return i;
            app->Frame(FRAME);
        }
        return condition() ? maxFrames : -1;
    }
    /// Until the curtain has gone and touches are back.
    bool Settle() {
        return RunUntil([this] { return !Controller().GetLoadingView() && Scene::Get().canTouch; }) >= 0;
    }

    /// The middle of a node on the screen, in logical pixels.
    static glm::vec2 ScreenCentre(const engine::Node* node) {
        std::optional<engine::UILayout> layout = engine::LayoutOf(node);
        return layout ? layout->ScreenBounds().Centre() : glm::vec2(-1.0f);
    }
    static engine::UIBox ScreenBox(const engine::Node* node) {
        std::optional<engine::UILayout> layout = engine::LayoutOf(node);
        return layout ? layout->ScreenBounds() : engine::UIBox{};
    }
    void Finger(engine::InputEvent::Type type, glm::vec2 at) {
        app->Engine().PushInput({type, -1, at});
        Frames(1);
    }
    void Tap(glm::vec2 at) {
        Finger(engine::InputEvent::Type::Down, at);
        Finger(engine::InputEvent::Type::Up, at);
    }

    InstantConfig config;
    std::unique_ptr<GameApp> app;
    engine::CannedNetwork* network = nullptr;
    std::unique_ptr<engine::Network> previousNetwork;
};
