#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "framework/singleton.h"

namespace engine {
class Resource;
class Texture;
}  // namespace engine
class ResourceLoader;
struct AssetBundleData;

/// What loaders share: the sprite materials by name, the character template that every character is built from, and
/// a throttle on sweeping resources that nothing holds any more.
class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    static constexpr const char* CHARACTER_MODEL = "charactermodel";
    /// Screen closings sweep at most this often, in seconds; a map build always sweeps.
    static constexpr double UNLOAD_INTERVAL = 5.0;

    AssetBundleManager();

    /// Starts a run of the game. Fires "load.load_complete" on the manager once the shared resources are ready;
    /// nothing is shared at start, so it fires before returning.
    void Init() override;
    /// Loads the character template once per run; fires "load.load_complete" on the manager when it is there, and
    /// "load.load_error" when it cannot be loaded.
    void LoadCharacterResources();
    const std::shared_ptr<engine::Resource>& CharacterResource() const { return characterResource; }
    /// The material stored under one of the four sprite material names; every one of them is lit.
    std::optional<engine::Material> GetShader(const std::string& shaderName) const;
    /// No tops prints are shipped, so there is never one.
    const engine::Texture* GetTopsIcon(int id) const;
    /// After a map is built: sweeps whatever nothing holds; with `isDisposeResources` it first lets go of every
    /// bundle that sprite loaders share.
    void ClearAssets(bool isDisposeResources);
    /// When a screen goes: sweeps unless the last sweep was less than UNLOAD_INTERVAL ago.
    void UnloadUnusedAssets(bool isForce);

    int loadingResNum = 0;  // taken off the per-frame load budget
    /// The bundles that sprite loaders share, by their address in the read-only data folder.
    std::map<std::string, std::shared_ptr<AssetBundleData>> loadedResources;

private:
    void OnCharacterLoaded(const BaseEvent& evt);
    void OnCharacterMissing(const BaseEvent& evt);
    void Sweep();

    std::map<std::string, engine::Material> shaders;
    std::shared_ptr<engine::Resource> characterResource;  // kept for the whole run
    double lastUnloadTime = 0;                            // game seconds
    int needLoadResNum = 0;
};
