/*
 * Shows a level by setting a sprite's fill amount, after Find has switched its material to one
 * that fills.
 */
#include "items/parts/fill_sprite.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

void FillSprite::Find(engine::Node* model, const char* path) {
    engine::Node* node = model ? model->Find(path) : nullptr;
    renderer.Reset(node ? node->GetComponent<engine::SpriteRenderer>() : nullptr);
    if (!renderer) return;
    engine::SpriteRenderer* sprite = renderer.Get();
    if (sprite->material == engine::Material::Plain) sprite->material = engine::Material::Fill;
    if (sprite->material == engine::Material::Water) sprite->material = engine::Material::WaterFill;
    // Takes over the level the sprite already has, so a SetFill made before Find is lost once a
    // renderer is found.
    fill = sprite->fillAmount;
}

void FillSprite::SetFill(float level) {
    fill = std::clamp(level, 0.0f, 1.0f);
    if (renderer) renderer->SetFillAmount(fill);
}
