#pragma once

/// Names of the game's events. The comment says who fires each and what it carries.
namespace GameEvent {
inline constexpr const char* START_GAME = "game.start_game";                    // never fired
inline constexpr const char* PARSE_CONFIG = "game.parse_config";                // ConfigManager: (done, parsed, total)
inline constexpr const char* RESOURCE_LOADED = "game.resource_loaded";          // ResourceManager
inline constexpr const char* CAMERA_POS_CHANGED = "game.camera_pos_change";     // CameraManager: the camera moved
inline constexpr const char* LOADING_VIEW_APPEAR = "game.loading_view_appear";  // the curtain is fully shown
inline constexpr const char* REMOVE_ITEM = "game.remove_item";                  // global: the item's index (uint32)
inline constexpr const char* CAN_TOUCH_SCENE = "game.can_touch_scene";          // global: bool
inline constexpr const char* CAN_TOUCH_UI = "game.can_touch_ui";                // global: bool
inline constexpr const char* CHANGE_SCENE_BY_ELEVATOR = "game.change_scene_by_elevator";    // global: target (int)
inline constexpr const char* CHANGE_SCENE_BY_AMBULANCE = "game.change_scene_by_ambulance";  // global: target (int)
inline constexpr const char* CHANGE_BRUSH = "game.change_brush";          // global: the brush's item id
inline constexpr const char* CHANGE_SUN_LIGHT = "game.change_sun_light";  // global: float
inline constexpr const char* CHANGE_SUN_STATE = "game.change_sun_state";  // global: bool
inline constexpr const char* OPEN_CLOSE_LAMP = "game.open_close_lamp";    // global: (index, on[, light])
}  // namespace GameEvent

/// Fired by loaders, the bundle manager, the map and the drawer on themselves, without payload.
namespace LoadEvent {
inline constexpr const char* LOAD_COMPLETE = "load.load_complete";
inline constexpr const char* LOAD_ERROR = "load.load_error";
}  // namespace LoadEvent

/// Screen events; only VIEW_OPEN is fired, by a screen once it has opened.
namespace ViewEvent {
inline constexpr const char* VIEW_OPEN = "view.open";
inline constexpr const char* CLOSE = "view.close";
inline constexpr const char* MODELA_SELECTED = "view.modela_selected";
inline constexpr const char* MODELB_SELECTED = "view.modelb_selected";
inline constexpr const char* MODELC_SELECTED = "view.modelc_selected";
inline constexpr const char* SETTING_VIEW_OPEN = "view.setting_view_open";
inline constexpr const char* SETTING_VIEW_CLOSE = "view.setting_view_close";
inline constexpr const char* LEVEL_INFO_VIEW_CLOSE = "view.level_info_view_close";
}  // namespace ViewEvent
