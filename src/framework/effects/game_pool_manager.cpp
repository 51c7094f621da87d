/*
 * Puts one engine object pool behind a holder node on the UI canvas and passes registering,
 * spawning and returning on to it. The constructor already asks the UI manager for its canvas.
 */
#include "framework/effects/game_pool_manager.h"

#include "engine/node.h"
#include "engine/pool.h"
#include "engine/resources/model_resource.h"
#include "framework/ui/ui_manager.h"

GamePoolManager::GamePoolManager() {
    AttachScene();
}

// Defined here because the header only forward-declares ObjectPool, and the unique_ptr needs the
// full type to delete it.
GamePoolManager::~GamePoolManager() = default;

void GamePoolManager::AttachScene() {
    if (poolManager) return;
    engine::Node* holder = engine::Node::Create(POOL_NAME, UIManager::Instance().Canvas());
    poolManager.Reset(holder);
    // The new pool replaces and destroys the former one, so templates have to be registered again
    // afterwards.
    pool = std::make_unique<engine::ObjectPool>(holder);
}

void GamePoolManager::InitPrefabPool(const std::string& path, std::shared_ptr<const engine::ModelResource> model,
                                     int preloadAmount, int limitAmount, int cullAbove, int cullMaxPerPass) {
    if (!model) return;
    engine::ObjectPool::Settings settings;
    settings.preload = preloadAmount;
    settings.limit = limitAmount;
    settings.cullAbove = cullAbove;
    settings.cullMaxPerPass = cullMaxPerPass;
    settings.cullDelaySeconds = CULL_DELAY_SECONDS;
    // Read before the call, since the model may already be moved from when the other arguments are
    // evaluated.
    const engine::Node* templ = model->Template();
    pool->AddTemplate(path, templ, std::move(model), settings);
}

bool GamePoolManager::HasPool(const std::string& path) const {
    return pool->Has(path);
}

engine::Node* GamePoolManager::Spawn(const std::string& path) {
    return pool->Spawn(path);
}

void GamePoolManager::Despawn(engine::Node* obj) {
    pool->Despawn(obj);
}

void GamePoolManager::Despawn(engine::Node* obj, float time) {
    pool->DespawnAfter(obj, time);
}

void GamePoolManager::DespawnAllToPool() {
    pool->DespawnAll();
}

void GamePoolManager::ClearPerfabPool() {
    pool->Clear();
}
