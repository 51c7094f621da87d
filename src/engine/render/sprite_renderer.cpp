/*
 * Turns a sprite and its node's transform into one quad for the draw list. Setters adjust the
 * material and fill beforehand; Submit reads the state without changing it.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void SpriteRenderer::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void SpriteRenderer::SetInWater(bool inWater, float height) {
    waterHeight = height;
    if (inWater) {
        // Materials other than these pairs, such as Blur, stay as they are.
        if (material == Material::Plain) material = Material::Water;
        if (material == Material::Fill) material = Material::WaterFill;
    } else {
        if (material == Material::Water) material = Material::Plain;
        if (material == Material::WaterFill) material = Material::Fill;
    }
}

void SpriteRenderer::Submit(DrawContext& context) const {
    if (!sprite || !sprite->texture) return;
    const Node* owner = GetNode();
    // Puts the pivot at the node's origin: size (2, 3) with pivot (1, 1) spans (-1, -1) to (1, 2).
    glm::vec2 low = -sprite->pivot;
    glm::vec2 high = low + sprite->size;
    if (flipX) low.x = -low.x, high.x = -high.x;  // the picture's left edge goes to the right
    Quad quad;
    // Top left, top right, bottom right, bottom left: the tessellator's fill cuts and texture
    // coordinates rely on this order.
    quad.corners = {owner->TransformPoint({low.x, high.y}), owner->TransformPoint(high),
                    owner->TransformPoint({high.x, low.y}), owner->TransformPoint(low)};
    quad.texture = sprite->texture.get();
    quad.rect = sprite->rect;
    quad.color = Multiply(color, materialColor);
    quad.z = owner->WorldZ();
    quad.material = material;
    quad.lit = lit;
    quad.fillAxis = fillAxis;
    quad.fill = fillAmount;
    quad.waterHeight = waterHeight;
    quad.blurRadius = blurRadius;
    context.list.Add(quad);
}

std::unique_ptr<Component> SpriteRenderer::Clone() const {
    // Fields are copied one by one, so a new field must be added here or clones will lose it.
    auto copy = std::make_unique<SpriteRenderer>();
    copy->sprite = sprite;
    copy->color = color;
    copy->material = material;
    copy->materialColor = materialColor;
    copy->lit = lit;
    copy->fillAxis = fillAxis;
    copy->fillAmount = fillAmount;
    copy->waterHeight = waterHeight;
    copy->blurRadius = blurRadius;
    copy->flipX = flipX;
    return copy;
}

}  // namespace engine
