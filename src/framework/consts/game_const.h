#pragma once
#include <cstdint>

/// Codes shared by items, the archive and the play scene.
namespace GameConst {
inline constexpr int CLICK_EVT_CHANGE = 1;
inline constexpr int CLICK_EVT_CHANGE_OTHER = 2;
inline constexpr int CLICK_EVT_CREATE = 3;
inline constexpr int CLICK_EVT_SHAKE = 4;
inline constexpr int DRAG_EVT_ANIM = 1;

// Archive layers: where an item lives (not the physics layers of LayerConst).
inline constexpr int LAYER_SCENE = 0;
inline constexpr int LAYER_DIST = 1;
inline constexpr int LAYER_STORAGE_BOX = 9;  // the character drawer
inline constexpr int LAYER_AMBULANCE = 10;   // placeholders of the ambulance template

// How a platform takes items: anywhere on its surfaces, or at its single point.
inline constexpr int ATTACH_TYPE_NORMAL = 0;
inline constexpr int ATTACH_TYPE_POINT = 1;

inline constexpr int FLOAT_IN_WATER = 0;         // floats at the surface
inline constexpr int FLOAT_UNDER_WATER = 1;      // floats under the surface
inline constexpr int FLOAT_STATIC_IN_WATER = 2;  // starts in the water

// Lying poses.
inline constexpr uint8_t LIE_LEFT = 1;
inline constexpr uint8_t LIE_RIGHT = 2;
inline constexpr uint8_t LIE_CENTER = 3;
inline constexpr uint8_t LIE_LEFT_PLACE = 4;

// Pseudo-map ids of items riding in the elevator and in the ambulance.
inline constexpr uint8_t MAP_ELEVATOR = 101;
inline constexpr uint8_t MAP_AMBULANCE = 102;
}  // namespace GameConst
