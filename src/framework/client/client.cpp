#include "framework/client/client.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/client/client_config.h"
#include "framework/effects/effect_manager.h"
#include "framework/effects/game_pool_manager.h"
#include "framework/events/event_names.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/resource_loader.h"
#include "framework/ui/ui_manager.h"

Client::Client(ClientStartup steps) : startup(std::move(steps)) {}

Client::~Client() {
    if (abManager) abManager->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&Client::OnABManagerInit>(this));
    if (configManager)
        configManager->UnBind(GameEvent::PARSE_CONFIG, EventObjectHandler::Of<&Client::OnParseConfig>(this));
}

void Client::OnCreate() {
    instance.Reset(this);
}

void Client::OnFirstFrame() {
    Init();
}

void Client::Init() {
    // The desktop keeps its resolution, so the phone's cap has nothing to do here. The crash reporter and the
    // screen's 300 s sleep timeout are the program's, set up before the game scene.
    // The managers come up in this order: the camera manager takes the main camera, and the pool manager hangs its
    // holder under the canvas that the UI manager has found.
    AudioManager::Instance().ClearForNewGame();  // a game scene built again in this process hears nothing of the last
    UIManager::Instance().AttachScene();
    EffectManager::Instance();
    abManager = &AssetBundleManager::Instance();
    CameraManager::Instance().AttachScene();
    if (startup.saveManager) startup.saveManager();
    GamePoolManager::Instance().AttachScene();
    if (startup.depthManager) startup.depthManager();

    // With no common bundles this completes inside Init, so the configuration starts at once.
    abManager->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&Client::OnABManagerInit>(this));
    abManager->Init();
}

void Client::OnABManagerInit(const BaseEvent&) {
    abManager->UnBind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&Client::OnABManagerInit>(this));
    if (!startup.configManager) return;
    configManager = &startup.configManager();
    configManager->Bind(GameEvent::PARSE_CONFIG, EventObjectHandler::Of<&Client::OnParseConfig>(this));
    configManager->Init();
}

void Client::OnParseConfig(const BaseEvent&) {
    // Only the first firing counts.
    configManager->UnBind(GameEvent::PARSE_CONFIG, EventObjectHandler::Of<&Client::OnParseConfig>(this));
    if (startup.createController) sceneClr = startup.createController();
}

void Client::AddResourceLoaderLoader(std::shared_ptr<ResourceLoader> loader) {
    loaders.push_back(std::move(loader));
}

void Client::Tick() {
    if (sceneClr) sceneClr->Tick();
    StartQueuedLoads();
}

void Client::StartQueuedLoads() {
    if (loaders.empty()) return;
    int budget = ClientConfig::LoadBudget() - (abManager ? abManager->loadingResNum : 0);
    // Oldest first; what this frame queued behind the budget waits for the next.
    for (int i = 0; i < budget && i < static_cast<int>(loaders.size()); ++i) {
        std::shared_ptr<ResourceLoader> loader = std::move(loaders[static_cast<size_t>(i)]);
        loaders[static_cast<size_t>(i)].reset();
        if (loader) loader->BeginLoad();
    }
    if (budget > 0) std::erase(loaders, nullptr);
}

void Client::LateTick() {
    if (sceneClr) sceneClr->LateTick();
}

void Client::OnFocusChanged(bool focused) {
    if (focused || !sceneClr) return;
    sceneClr->ReleaseAllTouch();
    sceneClr->SaveSceneArchive();
}
