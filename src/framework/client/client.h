#pragma once
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "framework/client/client_startup.h"

class AssetBundleManager;
class ResourceLoader;
class BaseEvent;

/// The bootstrap of the game scene: brings up the managers and the configuration, then makes the screen controller
/// and drives it every frame, and starts queued loads at most a budget a frame. Tasks of plain objects (loaders,
/// screens, managers) run on its node, so they live as long as it does.
class Client : public engine::Behaviour {
public:
    explicit Client(ClientStartup startup);
    ~Client() override;

    /// The live bootstrap, or null.
    static Client* Instance() { return instance.Get(); }

    /// Appends to the load queue; the loader starts in a later frame.
    void AddResourceLoaderLoader(std::shared_ptr<ResourceLoader> loader);
    /// Null until the configuration is parsed.
    ClientController* SceneController() const { return sceneClr.get(); }
    size_t QueuedLoads() const { return loaders.size(); }

    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    void LateTick() override;
    void OnFocusChanged(bool focused) override;

private:
    void Init();
    void OnABManagerInit(const BaseEvent& evt);
    void OnParseConfig(const BaseEvent& evt);
    void StartQueuedLoads();

    static inline engine::Handle<Client> instance;

    ClientStartup startup;
    AssetBundleManager* abManager = nullptr;
    EventObject* configManager = nullptr;
    std::vector<std::shared_ptr<ResourceLoader>> loaders;  // a slot is empty from its start to the end of the walk
    std::unique_ptr<ClientController> sceneClr;
};
