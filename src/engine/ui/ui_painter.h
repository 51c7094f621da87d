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

/// How a run of text is set: its height in canvas pixels and its weight.
struct UIFont {
    float size = 32.0f;
    bool bold = false;
    bool operator==(const UIFont&) const = default;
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
    /// Width and line height of a run of UTF-8 text, in canvas pixels.
    virtual glm::vec2 MeasureText(std::string_view utf8, const UIFont& font) = 0;
    /// The run drawn in white on a transparent texture, which the quad's colour then tints. The painter may cache it.
    virtual UISprite TextSprite(std::string_view utf8, const UIFont& font) = 0;
};

}  // namespace engine
