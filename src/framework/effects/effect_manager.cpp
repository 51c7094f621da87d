/*
 * Takes a copy from the shared pool, places it and books its return in one call.
 */
#include "framework/effects/effect_manager.h"

#include "engine/node.h"
#include "framework/effects/game_pool_manager.h"

engine::Node* EffectManager::ShowEffect(const std::string& path, glm::vec3 position, float lifeTime) {
    GamePoolManager& pools = GamePoolManager::Instance();
    engine::Node* effect = pools.Spawn(path);
    if (!effect) return nullptr;
    effect->SetPosition(position);
    // Set on every showing, so that no scale from an earlier use carries over.
    effect->SetLocalScale({1.0f, 1.0f});
    pools.Despawn(effect, lifeTime);
    return effect;
}
