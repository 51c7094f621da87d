/*
 * Starts a headless engine on a temporary data folder and checks that the shared managers take
 * their tables from its resources and write their preferences into that folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/config_manager.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

namespace {

namespace fs = std::filesystem;

TEST(DataStart, TheSharedManagersReadTheEnginesTablesAndKeepToItsDataFolder) {
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("data_start_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    engine::EngineConfig config;
    config.headless = true;
    config.dataFolder = folder.string();
    engine::Engine running{config};
    // Must be in place before Init, which reads the tables through it.
    running.AddService(std::make_unique<engine::Resources>(MENDWELL_RESOURCES));

    ConfigManager::Instance().Init();
    EXPECT_EQ(ConfigManager::Instance().loadedNum, 2);
    EXPECT_TRUE(SceneModel::Instance().GetItemData("cup_hot_cocoa"));
    EXPECT_EQ(SaveManager::Instance().CheckGameVersion(), ArchiveVerdict::Keep);
    EXPECT_TRUE(fs::exists(folder / engine::Preferences::FILE_NAME));
    fs::remove_all(folder);
}

}  // namespace
