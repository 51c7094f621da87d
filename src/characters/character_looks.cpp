#include "characters/character_looks.h"

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/model_resource.h"
#include "framework/loading/asset_bundle_manager.h"

namespace CharacterLooks {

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

bool Copy(const std::string& path, engine::SpriteRenderer* target, bool withZ) {
    if (!target) return false;
    engine::Node* look = Find(path);
    auto* source = look ? look->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!source) {
        target->sprite = nullptr;
        return false;
    }
    target->sprite = source->sprite;
    glm::vec3 at = look->LocalPosition();
    engine::Node* node = target->GetNode();
    if (withZ)
        node->SetLocalPosition(at);
    else
        node->SetLocalPosition(glm::vec2(at));
    return true;
}

void Show(const engine::SpriteRenderer* source, engine::SpriteRenderer* target) {
    if (!target) return;
    if (!source) {
        target->sprite = nullptr;
        return;
    }
    target->sprite = source->sprite;
    target->GetNode()->SetLocalPosition(glm::vec2(source->GetNode()->LocalPosition()));
}

}  // namespace CharacterLooks
