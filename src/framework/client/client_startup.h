#pragma once
#include <functional>
#include <memory>

class EventObject;

/// The screen controller as the bootstrap drives it once the configuration is parsed.
class ClientController {
public:
    virtual ~ClientController() = default;
    virtual void Tick() = 0;
    virtual void LateTick() = 0;
    /// Lifts every finger.
    virtual void ReleaseAllTouch() = 0;
    /// Archives the current map.
    virtual void SaveSceneArchive() = 0;
};

/// What the game above the framework hands the bootstrap: the managers that live above it, brought up at their place
/// in the start-up order, its configuration loader and the maker of its screen controller.
struct ClientStartup {
    std::function<void()> saveManager;   // fetched after the camera manager
    std::function<void()> depthManager;  // fetched last
    /// Fires "game.parse_config" once its tables are parsed; started with Init.
    std::function<EventObject&()> configManager;
    /// Opens the title screen.
    std::function<std::unique_ptr<ClientController>()> createController;
};
