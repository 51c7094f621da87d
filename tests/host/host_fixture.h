#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/http/http.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/platform/clocks.h"
#include "engine/ui/ui_rect.h"
#include "host/ad_manager.h"
#include "host/host.h"
#include "support/frame_seconds.h"

/// Writes down every call the game makes, one line each ("GameVideo1 0"), and answers only when a test says so.
struct RecordingHost : Host {
    std::vector<std::string>* calls;
    /// Answered at once to JudgeChannel when set, as a phone that knows its store would.
    std::optional<std::string> channel;

    explicit RecordingHost(std::vector<std::string>* record) : calls(record) {}
    void ShowBanner() override { calls->push_back("ShowBanner"); }
    void ChaPing() override { calls->push_back("ChaPing"); }
    void GameVideo1(const std::string& number) override { calls->push_back("GameVideo1 " + number); }
    void Hide() override { calls->push_back("Hide"); }
    void KeFu() override { calls->push_back("KeFu"); }
    void MoreGame() override { calls->push_back("MoreGame"); }
    void QuitGame() override { calls->push_back("QuitGame"); }
    void JudgeChannel() override {
        calls->push_back("JudgeChannel");
        if (channel) AdManager::Answer("SetPlatform", *channel);
    }
};

/// The real game's engine without a window over the baked drawings, with a recording host, a wall clock that the
/// test sets (a Wednesday before the fixed date unless it says otherwise) and the build's advertising settings.
struct HostFixture : ::testing::Test {
    static constexpr double FRAME = test_support::FRAME_SECONDS;
    static constexpr engine::CalendarTime WEDNESDAY{2025, 7, 23, 3, 10, 0, 0};
    static constexpr engine::CalendarTime SATURDAY{2025, 7, 26, 6, 10, 0, 0};

    std::vector<std::string> calls;
    RecordingHost* host = nullptr;
    engine::ManualWallClock* clock = nullptr;
    std::unique_ptr<GameApp> app;
    std::unique_ptr<engine::Network> previousNetwork;

    explicit HostFixture(glm::ivec2 size = {1280, 720}) {
        engine::Log::SetQuiet(true);
        AdManager::settings = AdSettings::FromBuild();
        GameOptions options;
        options.window = false;
        options.engine.headless = true;
        options.engine.screenSize = size;
        options.engine.resourcesFolder = MENDWELL_RESOURCES;
        options.startGame = false;  // each test builds the scene it needs
        options.engine.dataFolder =
            (std::filesystem::temp_directory_path() / ("mendwell-host-" + std::to_string(getpid()))).string();
        app = std::make_unique<GameApp>(options);
        auto wall = std::make_unique<engine::ManualWallClock>(WEDNESDAY);
        clock = wall.get();
        app->Engine().SetWallClock(std::move(wall));
        auto recording = std::make_unique<RecordingHost>(&calls);
        host = recording.get();
        Host::Install(std::move(recording));
        engine::Log::TakeProblems();
    }
    ~HostFixture() override {
        app.reset();
        Host::Install(nullptr);
        AdManager::settings = AdSettings::FromBuild();
    }

    engine::Engine& Engine() { return app->Engine(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Frame(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    /// Error lines since the last look.
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const engine::LogRecord& record : engine::Log::TakeProblems())
            if (record.level == engine::LogLevel::Error) errors.push_back(record.message);
        return errors;
    }

    /// Where a canvas node's middle lies on the screen, in the pixels fingers are given in.
    static glm::vec2 Middle(const engine::Node* node) {
        std::optional<engine::UILayout> layout = engine::LayoutOf(node);
        return layout ? layout->ScreenBounds().Centre() : glm::vec2(-1.0f);
    }
    void Tap(glm::vec2 at) {
        Engine().PushInput({engine::InputEvent::Type::Down, -1, at});
        Frames(1);
        Engine().PushInput({engine::InputEvent::Type::Up, -1, at});
        Frames(1);
    }
    void Tap(const engine::Node* node) { Tap(Middle(node)); }
};
