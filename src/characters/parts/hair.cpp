/*
 * Shows one side of the hair, front or back, tinted with its stored colour, and lets it flutter
 * around the scale it was built with.
 */
#include "characters/parts/hair.h"

#include "characters/character_looks.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace CharacterParts {

Hair::Hair(engine::Node* node, Dir side) : CharacterComponent(node), dir(side) {
    node->SetLocalZ(side == Dir::Front ? FRONT_Z : BACK_Z);
    // Kept as the fixed base for Flutter, so repeated factors don't multiply up.
    originalScale = node->LocalScale();
}

bool Hair::SetHair(int id) {
    if (id == hairId) return false;
    hairId = id;
    const char* looks = dir == Dir::Front ? CharacterLooks::FRONT_HAIR_LOOKS : CharacterLooks::BACK_HAIR_LOOKS;
    spriteRenderer.Reset(CharacterLooks::Copy(CharacterLooks::PathOf(looks, id), Transform()));
    engine::SpriteRenderer* renderer = Renderer();
    Tint(renderer, color);
    // Stays 0 when the id has no look. Otherwise a sprite at y 0.1, 1.0 high with its pivot at
    // 0.4, reaches 0.1 + 1.0 - 0.4 = 0.7.
    hairHeight = 0;
    if (renderer && renderer->sprite)
        hairHeight = SpriteTrans()->LocalPosition().y + renderer->sprite->size.y - renderer->sprite->pivot.y;
    return true;
}

void Hair::SetColor(Color32 value) {
    color = value;
    Tint(Renderer(), value);
}

void Hair::Flutter(float scaleFactor, float angle) {
    transform->SetLocalScale(originalScale * scaleFactor);
    transform->SetLocalRotation(angle);
}

}  // namespace CharacterParts
