#pragma once

/// The screens a player can be on: the title, the six play places by their map id, and the town map.
enum class SceneType {
    MAIN_VIEW = 0,
    SCENE_1 = 1,
    SCENE_2 = 2,
    SCENE_3 = 3,
    SCENE_4 = 4,
    SCENE_5 = 5,
    SCENE_6 = 6,
    MAP_VIEW = 20,
};

/// Whether the screen is one of the six play places.
inline bool IsPlayScene(SceneType type) {
    return type >= SceneType::SCENE_1 && type <= SceneType::SCENE_6;
}
