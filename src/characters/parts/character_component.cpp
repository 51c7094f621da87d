/*
 * Looks up a part's "Sprite" child and its renderer once and keeps them, and offers the tint that
 * the parts share. A part that copies in a new look must renew the kept renderer itself.
 */
#include "characters/parts/character_component.h"

#include "characters/character_looks.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"

namespace CharacterParts {

CharacterComponent::CharacterComponent(engine::Node* node) : transform(node) {
    // Without a node the handles stay empty.
    if (!node) return;
    spriteTrans.Reset(node->Find(CharacterLooks::SPRITE));
    spriteRenderer.Reset(SpriteOf(node));
}

engine::SpriteRenderer* CharacterComponent::SpriteOf(engine::Node* node) {
    engine::Node* sprite = node ? node->Find(CharacterLooks::SPRITE) : nullptr;
    return sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void CharacterComponent::Tint(engine::SpriteRenderer* renderer, Color32 color) {
    if (!renderer) return;
    renderer->color = engine::Color::FromBytes(color.r, color.g, color.b);
}

}  // namespace CharacterParts
