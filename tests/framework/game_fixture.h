/*
 * Gives the framework tests a headless engine, a temporary resource folder and recorded start-up
 * steps. The constructor writes the files and then starts the engine with a Resources service on
 * that folder. A test calls BuildGameScene, which passes the callbacks from Startup to
 * GameScene::Build, and moves time on with Frames. The fakes and the callbacks append to one list,
 * from which the order of the steps can be read.
 */
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources/resources.h"
#include "engine/storage/data_folder.h"
#include "framework/client/client.h"
#include "framework/events/event_names.h"
#include "framework/events/event_object.h"
#include "framework/game_scene.h"
#include "support/frame_seconds.h"

/// A configuration loader that parses when the test says so.
struct FakeConfig : EventObject {
    std::vector<std::string>* steps;
    explicit FakeConfig(std::vector<std::string>* s) : steps(s) {}
    void Init() override { steps->push_back("config"); }
    // Init fires nothing, so PARSE_CONFIG goes out only when a test calls this.
    void Parsed() { Fire(BaseEvent(GameEvent::PARSE_CONFIG, std::vector<EventValue>{true, 2, 2})); }
};

struct FakeController : ClientController {
    std::vector<std::string>* steps;
    explicit FakeController(std::vector<std::string>* s) : steps(s) {}
    void Tick() override {}
    void LateTick() override {}
    void ReleaseAllTouch() override { steps->push_back("release"); }
    void SaveSceneArchive() override { steps->push_back("save archive"); }
};

/// A headless engine whose resources are a few small files in a folder of the test's own, running the game scene
/// with start-up steps that write down when they run.
struct GameFixture : ::testing::Test {
    static constexpr double FRAME = test_support::FRAME_SECONDS;

    // The process id keeps test processes running side by side apart, and the object's address
    // separates fixtures alive in one process.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("mendwell-framework-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    // Declared before config and engine, so it is destroyed after them; the fakes hold its
    // address.
    std::vector<std::string> steps;
    FakeConfig config{&steps};
    std::unique_ptr<engine::Engine> engine;

    GameFixture() {
        engine::Log::SetQuiet(true);
        std::filesystem::create_directories(folder / "prefabs" / "model");
        std::filesystem::create_directories(folder / "data");
        for (int i = 0; i < 13; ++i) Write("prefabs/model/item" + std::to_string(i) + ".txt", "item");
        engine::EngineConfig settings;
        settings.headless = true;
        settings.dataFolder = (folder / "data").string();
        engine = std::make_unique<engine::Engine>(settings);
        engine->AddService(std::make_unique<engine::Resources>(folder.string()));
    }
    ~GameFixture() override {
        // Members are destroyed only after this body, so the engine is reset by hand to be gone
        // before its folder is deleted.
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    // The parent folder must exist already: a stream that cannot open its file writes nothing and
    // raises no error here.
    void Write(const std::string& path, const std::string& text) { std::ofstream(folder / path) << text; }
    // The callbacks capture this, so the result must not be used after the fixture is gone.
    ClientStartup Startup() {
        ClientStartup startup;
        startup.saveManager = [this] { steps.emplace_back("save manager"); };
        startup.depthManager = [this] { steps.emplace_back("depth manager"); };
        startup.configManager = [this]() -> EventObject& { return config; };
        startup.createController = [this] {
            steps.emplace_back("controller");
            return std::make_unique<FakeController>(&steps);
        };
        return startup;
    }
    void BuildGameScene() { GameScene::Build(Startup()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(FRAME);
    }
};
