#include "framework/loading/asset_bundle_manager.h"

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/time.h"
#include "framework/consts/path_const.h"
#include "framework/consts/shader_const.h"
#include "framework/events/event_names.h"
#include "framework/loading/asset_bundle_data.h"
#include "framework/loading/resource_loader.h"

AssetBundleManager::AssetBundleManager()
    : shaders{{ShaderConst::DIFFUSE, engine::Material::Plain},
              {ShaderConst::FILL, engine::Material::Fill},
              {ShaderConst::WATER, engine::Material::Water},
              {ShaderConst::WATER_FILL, engine::Material::WaterFill}} {}

void AssetBundleManager::Init() {
    // A game started again in this process runs on a new engine with its own clock: the last run's template and its
    // pages are not that engine's, so the template is loaded anew, and sweeps count from this run's start.
    characterResource.reset();
    lastUnloadTime = 0;
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

std::optional<engine::Material> AssetBundleManager::GetShader(const std::string& shaderName) const {
    auto it = shaders.find(shaderName);
    if (it == shaders.end()) return std::nullopt;
    return it->second;
}

const engine::Texture* AssetBundleManager::GetTopsIcon(int) const {
    return nullptr;
}

void AssetBundleManager::LoadCharacterResources() {
    if (characterResource) {
        Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
        return;
    }
    needLoadResNum = 0;
    auto loader = ResourceLoader::Create(std::string(PathConst::MODEL) + CHARACTER_MODEL,
                                         std::string(CHARACTER_MODEL) + ".prefab");
    loader->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&AssetBundleManager::OnCharacterLoaded>(this));
    loader->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&AssetBundleManager::OnCharacterMissing>(this));
    ++needLoadResNum;
    loader->Load();
}

void AssetBundleManager::OnCharacterLoaded(const BaseEvent& evt) {
    auto* loader = static_cast<ResourceLoader*>(evt.sender);
    --needLoadResNum;
    if (loader->ResourceName().find(CHARACTER_MODEL) != std::string::npos) characterResource = loader->Resource();
    loader->Destroy();
    if (needLoadResNum <= 0) Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void AssetBundleManager::OnCharacterMissing(const BaseEvent&) {
    // The play scene hears it and builds its map without characters rather than waiting for ever.
    engine::Log::Error("the character template {}{} is missing", PathConst::MODEL, CHARACTER_MODEL);
    --needLoadResNum;
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void AssetBundleManager::ClearAssets(bool isDisposeResources) {
    loadingResNum = 0;
    if (isDisposeResources) {
        for (auto& [url, entry] : loadedResources) entry->Dispose();
        loadedResources.clear();
    }
    Sweep();
}

void AssetBundleManager::UnloadUnusedAssets(bool isForce) {
    if (!isForce && engine::Time::Now() - lastUnloadTime <= UNLOAD_INTERVAL) return;
    Sweep();
}

void AssetBundleManager::Sweep() {
    lastUnloadTime = engine::Time::Now();
    engine::Resources::Get().UnloadUnused();
}
