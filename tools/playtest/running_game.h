#pragma once
#include "framework/client/client.h"
#include "scene/controller/scene_controller.h"
#include "scene/screens/scene_type.h"

namespace playtest {

/// Every screen that a driver may open, by its code: the title, the six places and the town map.
constexpr int SCREEN_CODES[] = {static_cast<int>(SceneType::MAIN_VIEW), static_cast<int>(SceneType::SCENE_1),
                                static_cast<int>(SceneType::SCENE_2),   static_cast<int>(SceneType::SCENE_3),
                                static_cast<int>(SceneType::SCENE_4),   static_cast<int>(SceneType::SCENE_5),
                                static_cast<int>(SceneType::SCENE_6),   static_cast<int>(SceneType::MAP_VIEW)};

/// The running game's scene controller; none before the game has started.
inline SceneController* RunningController() {
    Client* client = Client::Instance();
    return client ? dynamic_cast<SceneController*>(client->SceneController()) : nullptr;
}

}  // namespace playtest
