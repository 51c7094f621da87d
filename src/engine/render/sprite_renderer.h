#pragma once
#include <memory>

#include "engine/component.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite at its node, at the node's world z.
class SpriteRenderer : public Component, public Drawable {
public:
    SpritePtr sprite;  // none draws nothing
    Color color;
    Material material = Material::Plain;
    Color materialColor = WHITE;  // the material's own tint, drawn times `color`
    bool lit = true;              // darkens with the room's light
    FillAxis fillAxis = FillAxis::Vertical;
    float fillAmount = 1;   // 0..1, for the fill materials
    float waterHeight = 0;  // world y, for the water materials
    float blurRadius = 0;   // world units, for Blur
    bool flipX = false;     // mirrors the picture, not the node

    /// Clamps to 0..1.
    void SetFillAmount(float amount);
    /// Swaps between the dry and the water materials (plain and water, fill and water-fill) and sets the line.
    void SetInWater(bool inWater, float height);

    void Submit(DrawContext& context) const override;
    const Drawable* AsDrawable() const override { return this; }
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
