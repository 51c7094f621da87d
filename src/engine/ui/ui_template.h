#pragma once
#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

class Node;
struct NodeTemplate;
struct ModelTemplate;

/// Screens are drawn for this screen, in canvas pixels, with the drawing's origin at its bottom-left corner.
inline constexpr glm::vec2 REFERENCE_SCREEN{1280.0f, 720.0f};
/// Drawings whose resource path begins with this are screens.
inline constexpr std::string_view SCREEN_PATH_PREFIX = "prefabs/ui/";

/// Turns a node of a screen drawing into a canvas part, after its sprite and properties are set and before its
/// children are built. The screen's root fills its parent; each node gets a UIRect of its drawn size, and its sprite
/// becomes a UIImage. What a node's properties (the drawing's `data-` attributes) ask for:
///
/// - `anchor`: centre, left, right, top, bottom, top-left, top-right, bottom-left, bottom-right or stretch: where in
///   its parent the node is pinned, keeping where it was drawn; stretch keeps its margins. Without it, children of
///   the root are pinned to the centre, others to their parent's pivot.
/// - `size`: "W,H" canvas pixels, for a node without a sprite (a text box, a touch area).
/// - `raycast`: false for an image that touches go through.
/// - `hit`: true gives a node without a sprite an invisible image that takes touches.
/// - `fill`: horizontal, vertical or radial; `fill-origin` (a whole number), `fill-amount` (0..1).
/// - `text`: lettering in the node's rectangle; `font-size` (canvas pixels), `bold`, `align` (as `anchor`, without
///   stretch), `color` (#RRGGBB).
void BuildCanvasPart(Node& node, const NodeTemplate& source, const ModelTemplate& model);

/// Lets every screen drawing loaded from now on become canvas parts.
void RegisterCanvasTemplates();

}  // namespace engine
