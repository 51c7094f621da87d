#pragma once
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// One trimmed sprite: premultiplied 32-bit ARGB pixels (native endian, as cairo keeps them).
struct RenderedSprite {
    int width = 0, height = 0;   // pixels, the transparent border included
    int pivotX = 0, pivotY = 0;  // the node's origin, in pixels from the top-left corner
    std::vector<uint32_t> pixels;
    double pixelsPerUnit = 0;  // how finely it was drawn
};

/// What rendering one sprite gave: a sprite, nothing (no visible pixel), or a reason it failed.
struct RenderResult {
    std::optional<RenderedSprite> sprite;
    std::string error;
};

/// Renders parts of one SVG template, each in its node's own frame, with the palette as the user stylesheet.
class SpriteRenderer {
public:
    SpriteRenderer(const pugi::xml_document& svg, std::string stylesheet, double pixelsPerUnit);

    /// The node's own shapes, leaving out child nodes, frames and colliders, at `density` times the template's
    /// pixels per unit.
    RenderResult RenderNode(const pugi::xml_node& node, double density) const;
    /// One `data-frame` group of the node.
    RenderResult RenderFrame(const pugi::xml_node& node, const pugi::xml_node& frame, double density) const;

    static constexpr int BORDER = 2;       // transparent pixels kept around the visible ones
    static constexpr int MAX_SIDE = 4096;  // pixels; larger sprites are refused

private:
    const pugi::xml_document& svg;
    std::string stylesheet;
    double pixelsPerUnit;            // the template's
    pugi::xml_document definitions;  // every definition of the file, copied into each sprite's document

    /// A document of the node's own drawing (or one frame), showing `viewBox` on `width` x `height` pixels.
    std::string BuildDocument(const pugi::xml_node& node, const pugi::xml_node* frame, const RsvgRectangle& viewBox,
                              int width, int height) const;
    using Handle = std::unique_ptr<RsvgHandle, void (*)(RsvgHandle*)>;
    Handle Load(const std::string& document, std::string& error) const;
    RenderResult Render(const pugi::xml_node& node, const pugi::xml_node* frame, double density) const;
};

}  // namespace bake
