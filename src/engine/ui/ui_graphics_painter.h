#pragma once
#include "engine/render/texture.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Graphics;
struct Sprite;

/// Canvas pixels of one world unit: drawings are made at 100 pixels a unit, and so are screens.
inline constexpr float CANVAS_PIXELS_PER_UNIT = 100.0f;

/// A baked sprite for the canvas, at its drawn size.
UISprite UISpriteOf(const Sprite& sprite);
/// A whole texture, such as a downloaded picture, one canvas pixel a texture pixel.
UISprite UISpriteOf(const TexturePtr& texture);

/// Paints the canvases into the drawing layer's overlay, which is drawn after the world in screen pixels.
class UIGraphicsPainter : public UIPainter {
public:
    explicit UIGraphicsPainter(Graphics& target) : graphics(target) {}

    void DrawQuad(const UIQuad& quad) override;
    UISprite LetterText(std::string_view utf8, const UITextStyle& style) override;

private:
    Graphics& graphics;
};

}  // namespace engine
