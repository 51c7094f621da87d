#include "characters/parts/hair.h"

#include "characters/character_looks.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace CharacterParts {

namespace {
const std::string FRONT_LOOKS = "Model/Body/Head/FrontHair";
const std::string BACK_LOOKS = "Model/Body/Head/BackHair";
}  // namespace

Hair::Hair(engine::Node* node, Dir side) : CharacterComponent(node), dir(side) {
    node->SetLocalZ(side == Dir::Front ? FRONT_Z : BACK_Z);
    originalScale = node->LocalScale();
}

bool Hair::SetHair(int id) {
    if (id == hairId) return false;
    hairId = id;
    spriteRenderer.Reset(
        CharacterLooks::Copy(CharacterLooks::PathOf(dir == Dir::Front ? FRONT_LOOKS : BACK_LOOKS, id), Transform()));
    engine::SpriteRenderer* renderer = Renderer();
    Tint(renderer, color);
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
