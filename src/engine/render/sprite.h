#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture cut from a texture page, with its size in the world and the point it turns about.
struct Sprite {
    std::string name;
    TexturePtr texture;     // the page; kept alive by every sprite cut from it
    TexRect rect;           // texture pixels
    glm::vec2 size{1, 1};   // world units
    glm::vec2 pivot{0, 0};  // the node's origin within the picture, units from its lower-left corner
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// What a component hands the frame's draw pass.
struct DrawContext {
    DrawList& list;
    const Texture* softDot;  // for particles without a sprite
};

/// A component that fills the frame's draw list. The pass asks enabled ones on active nodes, through AsDrawable.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Submit(DrawContext& context) const = 0;
};

}  // namespace engine
