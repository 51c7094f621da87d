#pragma once

/// Physics layers of engine objects, for ray casts and trigger sorting (not the archive layers of GameConst).
namespace LayerConst {
inline constexpr int DEFAULT = 0;
inline constexpr int SHAPE =
    2;  // boxes kept only as another shape of an item's touch box: no ray or contact meets them
inline constexpr int UI = 5;
inline constexpr int GROUND = 8;
inline constexpr int ITEM = 9;                  // item touch colliders
inline constexpr int PLATFORM = 10;             // platform surfaces
inline constexpr int PLATFORM_CHECK_AREA = 11;  // areas that find platforms under a dropped item
inline constexpr int ITEM_COMPONENT = 12;       // component triggers on item parts
inline constexpr int STORAGE_BOX = 13;          // the character drawer
inline constexpr int STORAGE_BOX_BTN = 14;      // the drawer's open button
inline constexpr int ITEM_CHECK_AREA = 15;      // touch areas inside items: buttons, handles
}  // namespace LayerConst
