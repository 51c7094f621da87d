#pragma once

/// Depth offsets in world units; a smaller z is nearer the viewer.
namespace ZAxisConst {
inline constexpr float ITEM_GAP = 0.001f;           // between items of one depth list
inline constexpr float ITEM_INSIDE_GAP = 0.00001f;  // between parts inside one item
inline constexpr float ITEM_INSIDE_EFC = 0.0004f;   // of an effect inside an item
inline constexpr float DRAG_ITEM = -5.0f;           // of an item while it is dragged
inline constexpr float DRAG_ITEM_GAP = 0.001f;      // per drag index
inline constexpr float SCENE_LAYER_Z = 0.0f;
inline constexpr float SCENE_LAYER_TEXTURE_Z = 5.0f;  // the scene layer's picture
inline constexpr float DIST_LAYER_Z = 6.0f;
inline constexpr float STORAGE_BOX_Z = -1.0f;  // the character drawer
}  // namespace ZAxisConst
