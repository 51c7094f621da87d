/*
 * Packs the start-up steps into callbacks, so that nothing is brought up until the holder of the
 * ClientStartup calls them.
 */
#include "scene/controller/game_startup.h"

#include "data/config_manager.h"
#include "data/save_manager.h"
#include "scene/controller/scene_controller.h"

ClientStartup GameStartup() {
    ClientStartup startup;
    // Called only to reach the singleton; the result is dropped.
    startup.saveManager = [] { SaveManager::Instance(); };
    startup.configManager = []() -> EventObject& { return ConfigManager::Instance(); };
    startup.createController = [] { return std::make_unique<SceneController>(); };
    return startup;
}
