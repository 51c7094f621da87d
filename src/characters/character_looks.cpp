/*
 * Puts looks from the shared character template onto a character's own part nodes. Find locates a
 * look by its path, Copy takes such a path and Show a renderer already at hand. Both go through
 * Target, which sets the sprite on the part's "Sprite" child, and then give that child the look's
 * local position.
 */
#include "characters/character_looks.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "framework/loading/asset_bundle_manager.h"

namespace CharacterLooks {

// Null when the character resource is absent, is not a model or lacks the path, so callers must
// test the result.
engine::Node* Find(const std::string& path) {
    auto* looks = dynamic_cast<engine::ModelResource*>(AssetBundleManager::Instance().CharacterResource().get());
    engine::Node* root = looks ? looks->Template() : nullptr;
    return root ? root->Find(path) : nullptr;
}

std::string PathOf(const std::string& base, int id) {
    return base + "/" + std::to_string(id);
}

engine::SpriteRenderer* RendererAt(const std::string& path) {
    engine::Node* node = Find(path);
    return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
}

namespace {

/// The renderer of the part's "Sprite" child that is to show `source`: added when there is something to show,
/// cleared when there is not. Null when nothing shows.
engine::SpriteRenderer* Target(engine::Node* part, const engine::SpriteRenderer* source) {
    engine::Node* sprite = part ? part->Find(SPRITE) : nullptr;
    if (!sprite) return nullptr;
    auto* target = sprite->GetComponent<engine::SpriteRenderer>();
    if (!source || !source->sprite) {
        if (target) target->sprite = nullptr;
        return nullptr;
    }
    // A renderer is added for the first look and then kept; an empty look just clears its sprite.
    if (!target) target = sprite->AddComponent<engine::SpriteRenderer>();
    target->sprite = source->sprite;
    return target;
}

}  // namespace

engine::SpriteRenderer* Copy(const std::string& path, engine::Node* part, bool withZ) {
    engine::Node* look = Find(path);
    engine::SpriteRenderer* target = Target(part, look ? look->GetComponent<engine::SpriteRenderer>() : nullptr);
    if (!target) return nullptr;
    // `look` cannot be null here, since Target returns a renderer only for a source that has a
    // sprite.
    glm::vec3 at = look->LocalPosition();
    if (withZ)
        target->GetNode()->SetLocalPosition(at);
    else
        target->GetNode()->SetLocalPosition(glm::vec2(at));
    return target;
}

void Show(const engine::SpriteRenderer* source, engine::Node* part) {
    if (engine::SpriteRenderer* target = Target(part, source))
        target->GetNode()->SetLocalPosition(glm::vec2(source->GetNode()->LocalPosition()));
}

}  // namespace CharacterLooks
