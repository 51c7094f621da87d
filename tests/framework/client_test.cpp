/*
 * Follows the client from the built scene through start-up, and then the loading that depends on
 * it. The bootstrap runs in the first frame, the fixture notes its stages in steps, and a parsed
 * configuration brings the scene controller. Loaders put themselves in the client's queue, which
 * is worked off frame by frame, and report through events that LoadListener writes down. The last
 * tests use the real configuration tables and build the scene twice.
 */
#include <gtest/gtest.h>

#include "data/config_manager.h"
#include "data/save_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/client/client.h"
#include "framework/effects/game_pool_manager.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/resource_loader.h"
#include "framework/ui/ui_manager.h"
#include "game_fixture.h"

namespace {

/// Counts what a loader reports, and when.
struct LoadListener {
    std::vector<std::string> heard;
    // The cast holds because Listen binds this handler to ResourceLoader objects alone. Any, which
    // is bound to the bundle manager, reads just the event's name.
    void Complete(const BaseEvent& evt) {
        heard.push_back("complete " + static_cast<ResourceLoader*>(evt.sender)->ResourceName());
    }
    void Error(const BaseEvent&) { heard.emplace_back("error"); }
    void Any(const BaseEvent& evt) { heard.push_back(evt.EventName()); }
    // The handlers keep the address of this listener, so it has to outlive the bindings.
    void Listen(ResourceLoader& loader) {
        loader.Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&LoadListener::Complete>(this));
        loader.Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&LoadListener::Error>(this));
    }
};

}  // namespace

TEST_F(GameFixture, StartUpRunsAtTheFirstFrameAndTheControllerComesWithTheFirstParsedConfiguration) {
    BuildGameScene();
    ASSERT_NE(Client::Instance(), nullptr);
    EXPECT_TRUE(steps.empty()) << "nothing starts before the bootstrap's first frame";

    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"save manager", "depth manager", "config"}));
    EXPECT_EQ(CameraManager::Instance().CameraNode(), engine::Node::FindInScene(GameScene::MAIN_CAMERA));
    EXPECT_NE(UIManager::Instance().Canvas()->Find(GamePoolManager::POOL_NAME), nullptr)
        << "the pool hangs under the canvas";

    // Focus can change before the configuration is parsed, and the client has to get through that
    // without a controller.
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ(Client::Instance()->SceneController(), nullptr);

    config.Parsed();
    config.Parsed();
    EXPECT_EQ(steps.back(), "controller");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "controller"), 1) << "only the first parse counts";

    // Forgets the start-up stages, so the comparison below holds only what the focus change
    // caused.
    steps.clear();
    engine->SetFocus(false);
    engine->SetFocus(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"release", "save archive"}))
        << "losing focus archives, gaining does not";
}

TEST_F(GameFixture, TwelveLoadsStartInAFrameInTheOrderQueuedAndTheRestInTheNext) {
    BuildGameScene();
    Frames(1);
    LoadListener listener;
    std::vector<std::shared_ptr<ResourceLoader>> loaders;
    // Thirteen is one more than a frame starts, so exactly one load is left for the frame after.
    // The vector keeps every loader alive until it has reported.
    for (int i = 0; i < 13; ++i) {
        auto loader = ResourceLoader::Create("Prefabs/Model/Item" + std::to_string(i), "Item" + std::to_string(i));
        listener.Listen(*loader);
        loader->Load();
    }
    EXPECT_EQ(Client::Instance()->QueuedLoads(), 13u);
    Frames(1);
    EXPECT_EQ(Client::Instance()->QueuedLoads(), 1u);
    Frames(1);
    EXPECT_EQ(Client::Instance()->QueuedLoads(), 0u);
    // Starting a load and reporting it are separate: the queue is already empty, and this frame
    // gives the last one time to complete.
    Frames(1);
    ASSERT_EQ(listener.heard.size(), 13u);
    // The loaders were made with Item in capitals but report item, so resource names are put in
    // lower case.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(listener.heard[static_cast<size_t>(i)], "complete item" + std::to_string(i));
}

TEST_F(GameFixture, LoadersReportInsideLoadWhenThereIsNothingToWaitFor) {
    BuildGameScene();
    Frames(1);
    LoadListener listener;
    auto loader = ResourceLoader::Create("prefabs/model/item0", "item0");
    listener.Listen(*loader);
    loader->Load();
    Frames(2);
    ASSERT_EQ(listener.heard, (std::vector<std::string>{"complete item0"}));
    // No frame runs between this call and the check, so the second report can only come from
    // inside Load.
    loader->Load();
    EXPECT_EQ(listener.heard.size(), 2u) << "an already loaded loader completes inside Load";
    EXPECT_EQ(Client::Instance()->QueuedLoads(), 0u);

    auto pathless = ResourceLoader::Create("", "nothing");
    listener.Listen(*pathless);
    pathless->Load();
    EXPECT_EQ(listener.heard.back(), "error") << "no path fails inside Load";
    EXPECT_EQ(Client::Instance()->QueuedLoads(), 0u) << "and is never queued";
}

TEST_F(GameFixture, AMissingResourceFailsInALaterFrameAndTheLoaderForgetsItsListeners) {
    BuildGameScene();
    Frames(1);
    LoadListener listener;
    auto loader = ResourceLoader::Create("prefabs/model/none", "none");
    listener.Listen(*loader);
    loader->Load();
    // A missing file is noticed after the load has been queued, unlike an empty path, so Load
    // itself reports nothing.
    EXPECT_TRUE(listener.heard.empty());
    Frames(3);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"error"}));
    EXPECT_FALSE(loader->HasEvent(LoadEvent::LOAD_ERROR)) << "a failed load destroys its loader";
    auto problems = engine::Log::TakeProblems();
    // The record has to name the path that failed, and be marked as silenced, to be found here.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [](const engine::LogRecord& r) {
        return r.silenced && r.message.find("prefabs/model/none") != std::string::npos;
    })) << "the failure is kept as a silent warning";
}

TEST_F(GameFixture, TheCharacterTemplateLoadsOncePerRunAndScreenClosingsSweepAtMostEveryFiveSeconds) {
    // Both files must exist before Rescan and before the scene is built, so that the loads below
    // can find them.
    Write("prefabs/model/charactermodel.txt", "character");
    Write("prefabs/model/spare.txt", "spare");
    engine->GetService<engine::Resources>()->Rescan();
    BuildGameScene();
    Frames(1);
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    LoadListener listener;
    bundles.Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&LoadListener::Any>(&listener));
    bundles.LoadCharacterResources();
    EXPECT_TRUE(listener.heard.empty());
    Frames(3);
    ASSERT_EQ(listener.heard.size(), 1u);
    // No frame follows this call: the template is already there, so completion is reported at
    // once.
    bundles.LoadCharacterResources();
    EXPECT_EQ(listener.heard.size(), 2u) << "a second play scene finds the template loaded";
    // The bundle manager is reached through Instance and does not belong to this test, while the
    // listener is a local, so the binding must go before the listener does.
    bundles.UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&LoadListener::Any>(&listener));

    auto& resources = *engine->GetService<engine::Resources>();
    // Tells whether an action swept the cache. Spare is loaded anew on each call because a sweep
    // drops it, and a smaller count afterwards means it went.
    auto swept = [&](auto action) {
        resources.Load("prefabs/model/spare");  // cached, and held by nothing once dropped
        size_t before = resources.CachedCount();
        action();
        return resources.CachedCount() < before;
    };
    // Six seconds at 60 frames a second, which takes the test past the five-second pause between
    // sweeps.
    Frames(6 * 60);
    EXPECT_TRUE(swept([&] { bundles.UnloadUnusedAssets(false); }));
    EXPECT_FALSE(swept([&] { bundles.UnloadUnusedAssets(false); })) << "a second closing within five seconds";
    // Runs right after a refused sweep, so it shows that a map build does not wait for the pause.
    EXPECT_TRUE(swept([&] { bundles.ClearAssets(false); })) << "a map build always sweeps";
    EXPECT_NE(bundles.CharacterResource(), nullptr) << "the sweep keeps the template";
}

TEST_F(GameFixture, TheBakedTablesBringUpTheScreenControllerThroughTheGamesConfiguration) {
    std::filesystem::copy(std::filesystem::path(MENDWELL_RESOURCES) / "config", folder / "config");
    engine->GetService<engine::Resources>()->Rescan();
    ClientStartup startup = Startup();
    // Replaces two of the fixture's stages with the real managers. The replacements note nothing,
    // which is why save manager and config are absent from the steps below.
    startup.saveManager = [] { SaveManager::Instance(); };
    startup.configManager = []() -> EventObject& { return ConfigManager::Instance(); };
    GameScene::Build(startup);
    Frames(1);
    EXPECT_NE(Client::Instance()->SceneController(), nullptr);
    EXPECT_EQ(steps, (std::vector<std::string>{"depth manager", "controller"}));
}

TEST_F(GameFixture, AGameSceneBuiltAgainGivesTheManagersItsOwnCameraAndCanvas) {
    // The callback runs when the scene is loaded and hands over a fresh start-up each time. It
    // holds the fixture's address, so scenes may be loaded only while the fixture lives.
    GameScene::Register(*engine, [this] { return Startup(); });
    for (int run = 0; run < 2; ++run) {
        engine->LoadScene(GameScene::NAME);
        Frames(2);
        // In the second run the scene has new nodes, so a manager that kept its old camera or
        // canvas would fail here.
        EXPECT_EQ(CameraManager::Instance().CameraNode(), engine::Node::FindInScene(GameScene::MAIN_CAMERA));
        EXPECT_EQ(UIManager::Instance().Canvas(), engine::Node::FindInScene(GameScene::CANVAS));
        EXPECT_NE(UIManager::Instance().Canvas()->Find(GamePoolManager::POOL_NAME), nullptr) << "run " << run;
    }
    // The steps are not cleared between the runs, so two builds with one start-up each add up to
    // two.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "config"), 2) << "each build starts up once";
}
