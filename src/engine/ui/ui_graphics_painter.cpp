/*
 * Joins the canvas to the drawing layer: sprites and textures become UISprites, quads go to the
 * overlay and text is rendered to a picture. The canvas counts y up from the bottom and the
 * overlay down from the top, so DrawQuad flips each corner.
 */
#include "engine/ui/ui_graphics_painter.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"

namespace engine {

UISprite UISpriteOf(const Sprite& sprite) {
    UISprite out;
    out.texture = sprite.texture;
    out.size = sprite.size * CANVAS_PIXELS_PER_UNIT;
    if (sprite.texture && !sprite.rect.Empty()) {
        glm::vec2 pixels(static_cast<float>(sprite.texture->Width()), static_cast<float>(sprite.texture->Height()));
        // Texture pixels become fractions: a region 64 wide at x 128 of a 256 wide texture runs
        // from 0.5 to 0.75. With an empty rect the defaults stay and the whole texture shows.
        out.uvMin = glm::vec2(sprite.rect.x, sprite.rect.y) / pixels;
        out.uvMax = glm::vec2(sprite.rect.x + sprite.rect.w, sprite.rect.y + sprite.rect.h) / pixels;
    }
    return out;
}

UISprite UISpriteOf(const TexturePtr& texture) {
    UISprite out;
    out.texture = texture;
    if (texture) out.size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return out;
}

void UIGraphicsPainter::DrawQuad(const UIQuad& quad) {
    float height = static_cast<float>(Engine::Get().Config().screenSize.y);
    // On a screen 720 high, y 700 becomes 20.
    auto toScreen = [height](glm::vec2 p) { return glm::vec2(p.x, height - p.y); };
    Quad out;
    for (size_t k = 0; k < 4; ++k) out.corners[k] = toScreen(quad.corners[k]);
    out.texture = quad.texture;
    out.uvs = quad.uvs;
    out.color = quad.color;
    out.space = Space::Screen;
    out.lit = false;
    graphics.Overlay().Add(out);
}

UISprite UIGraphicsPainter::LetterText(std::string_view utf8, const UITextStyle& style) {
    // Indexed by the value of UITextJustify, so both must keep the same order.
    static constexpr TextAlign ALIGN[3] = {TextAlign::Left, TextAlign::Centre, TextAlign::Right};
    TextStyle lettering{style.size, style.color, style.bold, style.wrapWidth, ALIGN[static_cast<int>(style.justify)],
                        style.rich};
    TextPicture picture = graphics.Text().Render(utf8, lettering);
    UISprite out;
    out.texture = picture.texture;
    out.size = picture.size;
    return out;
}

}  // namespace engine
