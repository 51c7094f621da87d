#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "engine/math.h"

namespace engine {

class Texture;

/// A picture for the canvas: a part of a texture and the size it shows at, in canvas pixels.
struct UISprite {
    std::shared_ptr<Texture> texture;  // none: a plain colour
    glm::vec2 uvMin{0.0f, 0.0f};       // 0..1 across the texture, v down from its top row
    glm::vec2 uvMax{1.0f, 1.0f};
    glm::vec2 size{0.0f, 0.0f};
};

enum class UITextJustify { Left, Centre, Right };

/// How the drawing layer letters a text: wrapped lines, justified within the wrap width, rich-text marks read.
struct UITextStyle {
    float size = 32.0f;  // canvas pixels
    Color color;         // of text that no mark colours
    bool bold = false;
    float wrapWidth = 0.0f;  // canvas pixels; 0 keeps each line whole
    UITextJustify justify = UITextJustify::Left;
    bool rich = false;  // <b>, <color=#RRGGBB> and <size=N>
    bool operator==(const UITextStyle&) const = default;
};

/// One piece of the canvas as it is handed to the drawing layer: four corners in canvas pixels (origin bottom left,
/// y up), each with its place on the texture. A triangle repeats its last corner.
struct UIQuad {
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{};
    const Texture* texture = nullptr;  // kept alive by the sprite that the quad was cut from
    Color color;                       // straight alpha, group alpha already applied
};

/// What the canvas needs from the drawing layer. Quads arrive in drawing order, the first one at the back.
class UIPainter {
public:
    virtual ~UIPainter() = default;
    virtual void DrawQuad(const UIQuad& quad) = 0;
    /// The text lettered into a texture; its size is the picture's in canvas pixels, none when there is nothing to
    /// show. The painter may cache it.
    virtual UISprite LetterText(std::string_view utf8, const UITextStyle& style) = 0;
};

}  // namespace engine
