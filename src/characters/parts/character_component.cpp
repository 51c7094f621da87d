#include "characters/parts/character_component.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace CharacterParts {

namespace {
constexpr float BYTE = 255.0f;
}  // namespace

CharacterComponent::CharacterComponent(engine::Node* node) : transform(node) {
    if (!node) return;
    spriteTrans.Reset(node->Find("Sprite"));
    spriteRenderer.Reset(SpriteOf(node));
}

engine::SpriteRenderer* CharacterComponent::SpriteOf(engine::Node* node) {
    engine::Node* sprite = node ? node->Find("Sprite") : nullptr;
    return sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void CharacterComponent::Tint(engine::SpriteRenderer* renderer, Color32 color) {
    if (!renderer) return;
    renderer->color = {static_cast<float>(color.r) / BYTE, static_cast<float>(color.g) / BYTE,
                       static_cast<float>(color.b) / BYTE, 1.0f};
}

}  // namespace CharacterParts
