#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/object.h"
#include "framework/singleton.h"

namespace engine {
class Node;
class ObjectPool;
class ModelResource;
}  // namespace engine

/// The one pool of template copies, "Prefabs", under the UI canvas. Each template is registered under its resource
/// path ("assets/effect/efc_blink_1"); the scene controller empties it on every screen change.
class GamePoolManager : public Singleton<GamePoolManager> {
public:
    static constexpr const char* POOL_NAME = "Prefabs";
    static constexpr float CULL_DELAY_SECONDS = 10.0f;

    GamePoolManager();
    ~GamePoolManager() override;

    /// Hangs the pool's holder under the canvas of the running game scene, unless it still has one.
    void AttachScene();

    /// Registers a loaded model (an effect, say) under `path` once, and holds it while the pool lasts. At the limit
    /// the copy handed out earliest is taken back; idle copies above `cullAbove` go ten seconds after their return,
    /// `cullMaxPerPass` at a time.
    void InitPrefabPool(const std::string& path, std::shared_ptr<const engine::ModelResource> model, int preloadAmount,
                        int limitAmount, int cullAbove, int cullMaxPerPass);
    bool HasPool(const std::string& path) const;
    /// An active copy out of the pool, or null when nothing is registered under `path`.
    engine::Node* Spawn(const std::string& path);
    /// Takes back a copy that this pool handed out; anything else is left alone.
    void Despawn(engine::Node* obj);
    void Despawn(engine::Node* obj, float time);
    void DespawnAllToPool();
    /// Takes every copy back, then forgets every template and destroys its copies.
    void ClearPerfabPool();

private:
    engine::Handle<engine::Node> poolManager;  // the holder node
    std::unique_ptr<engine::ObjectPool> pool;
};
