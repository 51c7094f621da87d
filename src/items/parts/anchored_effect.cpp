#include "items/parts/anchored_effect.h"

#include <glm/vec3.hpp>

#include "engine/node.h"
#include "framework/consts/path_const.h"
#include "framework/effects/game_pool_manager.h"

engine::Node* AnchoredEffect::Spawn(engine::Node* anchor, double depth, const std::string& name) {
    if (!anchor || name.empty()) return nullptr;
    anchor->SetLocalZ(depth);
    engine::Node* effect = GamePoolManager::Instance().Spawn(PathConst::EFFECT + name);
    if (!effect) return nullptr;
    effect->SetParent(anchor, false);
    effect->SetLocalPosition(glm::vec3(0.0f));
    effect->SetLocalRotation(0);
    effect->SetLocalScale({1.0f, 1.0f});
    return effect;
}
