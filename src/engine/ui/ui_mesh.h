#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/ui_graphic.h"

namespace engine {

/// A corner of a convex piece of a graphic: screen pixels and texture place.
struct UIVertex {
    glm::vec2 position;
    glm::vec2 uv;
};
using UIPolygon = std::vector<UIVertex>;

/// A point of the node's own space with its place on the sprite.
UIVertex MakeVertex(const UILayout& layout, const UISprite& sprite, glm::vec2 local);
/// The corners of a part of a layout's rectangle on the screen with the sprite's texture places, bottom left first.
UIPolygon RectPolygon(const UILayout& layout, const UISprite& sprite, const UIBox& localPart);
/// Keeps the part of a convex polygon inside an upright box.
UIPolygon ClipToBox(const UIPolygon& polygon, const UIBox& box);
/// Sends a convex polygon as quads, clipped to the context's clip.
void EmitPolygon(UIPaintContext& context, const UIPolygon& polygon, const Texture* texture, const Color& color);

}  // namespace engine
