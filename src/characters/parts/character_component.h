#pragma once
#include "data/color32.h"
#include "engine/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace CharacterParts {

/// One node of a character's model and the renderer of its "Sprite" child. Parts are plain objects owned by the
/// character for its whole life; the nodes they point at belong to the model and are never freed by them.
class CharacterComponent {
public:
    explicit CharacterComponent(engine::Node* node);
    virtual ~CharacterComponent() = default;
    CharacterComponent(const CharacterComponent&) = delete;
    CharacterComponent& operator=(const CharacterComponent&) = delete;

    engine::Node* Transform() const { return transform.Get(); }
    engine::Node* SpriteTrans() const { return spriteTrans.Get(); }
    engine::SpriteRenderer* Renderer() const { return spriteRenderer.Get(); }

    /// The renderer of `node`'s child "Sprite"; null while that shows nothing yet.
    static engine::SpriteRenderer* SpriteOf(engine::Node* node);
    /// Multiplies the renderer's picture by a colour (alpha taken as opaque).
    static void Tint(engine::SpriteRenderer* renderer, Color32 color);

protected:
    engine::Handle<engine::Node> transform;
    engine::Handle<engine::Node> spriteTrans;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace CharacterParts
