#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/ui_painter.h"

namespace engine {
class Node;
class Texture;
struct Sprite;
}  // namespace engine

/// Turns the copy of a baked screen drawing into parts of the UI canvas.
///
/// Screens are drawn 720 pixels high around the origin, which becomes the middle of the screen; the whole copy is
/// scaled so that those 720 pixels fill the screen's height at any shape. Every node with a picture becomes an image
/// where the drawing puts it, and takes touches there. Attributes of the drawing:
/// - `data-anchor="X Y"` pins the node to that place of its parent (0 0 bottom left, 1 1 top right), so that it
///   keeps its distance from that corner or edge whatever the screen's width; `data-anchor="stretch"` spreads the
///   node's picture over its whole parent.
/// - `data-blocker` makes the node an invisible cover of its whole parent that swallows every touch.
class ScreenBuilder {
public:
    ScreenBuilder() = delete;

    static constexpr float REFERENCE_HEIGHT = 720.0f;  // canvas pixels that the drawings fill, top to bottom
    static constexpr float REFERENCE_WIDTH = 1280.0f;  // the width the drawings are laid out for
    static constexpr float PIXELS_PER_UNIT = 100.0f;   // drawing pixels in one unit of the baked tree

    /// Makes the copy's nodes canvas parts in place, the copy's root filling the screen.
    static void ToCanvas(engine::Node* copy);
    /// A sprite of a baked drawing as the canvas shows it.
    static engine::UISprite CanvasSprite(const engine::Sprite& sprite);
    /// A picture from the bytes of a PNG or JPEG, or null when there is no display or the bytes are no picture.
    static std::shared_ptr<engine::Texture> PictureFromBytes(std::span<const std::byte> bytes, const std::string& name);
};
