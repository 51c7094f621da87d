#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/client/client_startup.h"
#include "scene/controller/base_controller.h"
#include "scene/screens/scene_type.h"
#include "scene/screens/screen_changer.h"

class SceneModel;
class SaveManager;
class CameraManager;
class Scene;
class BaseView;
class MainView;
class MapView;
class GameView;
class SplashView;
class LoadingView;

/// Decides which screen the player sees. Every change goes behind the curtain: touches are blocked, the curtain
/// fades in, and only once it is opaque is the old screen archived and torn down and the new one opened; the curtain
/// fades out when the new screen is ready. It also drives the play scene each frame and is the one listener of the
/// items' scene-wide events.
class SceneController final : public BaseController, public ClientController, public ScreenChanger {
public:
    /// Binds the events, settles the stored town (kept or wiped by its version, then read back) and changes to the
    /// title screen.
    SceneController();
    ~SceneController() override;

    void ChangeScene(SceneType type) override;
    SceneType CurrentSceneType() const { return sceneType; }

    void Tick() override;
    void LateTick() override;
    void ReleaseAllTouch() override;
    void SaveSceneArchive() override;

    void OCMainView(bool open);
    void OCMapView(bool open);
    void OCGameView(bool open);
    void OCSplashView(bool open);

    /// A screen is ready: the curtain may lift.
    void OnSceneInitComplete(const BaseEvent& evt);
    void OnSplashViewClose() override;
    void ClearArchive();
    void DestroyLoadingView() override;

    /// At start: a different stored version wipes the town; preferences that cannot be read, or hold no version,
    /// keep it. Whatever is kept is then read back, so that a child finds her town as she left it.
    static void SettleStoredTown(SaveManager& saves, SceneModel& town);

    MainView* GetMainView() const { return mainView.get(); }
    MapView* GetMapView() const { return mapView.get(); }
    GameView* GetGameView() const { return gameView.get(); }
    SplashView* GetSplashView() const { return splashView.get(); }
    LoadingView* GetLoadingView() const override { return loadingView.get(); }

protected:
    void BindGlobalEvents() override;

private:
    /// The scene-wide events and their handlers, in the order they are bound.
    std::vector<std::pair<const char*, EventObjectHandler>> GlobalHandlers();
    void UnbindGlobalEvents();
    void OnLoadingViewAppear(const BaseEvent& evt);
    void OnLoadingViewMissing(const BaseEvent& evt);
    void OnScreenMissing(const BaseEvent& evt);
    void OnCameraPosChange(const BaseEvent& evt);
    void OnChangeSceneByElevator(const BaseEvent& evt);
    void OnChangeSceneByAmbulance(const BaseEvent& evt);
    void OnChangeBrush(const BaseEvent& evt);
    void OnOpenCloseLamp(const BaseEvent& evt);
    void OnChangeSunLight(const BaseEvent& evt);
    void OnChangeSunState(const BaseEvent& evt);
    void OnRemoveItem(const BaseEvent& evt);
    void OnCanTouchScene(const BaseEvent& evt);
    void OnCanTouchUI(const BaseEvent& evt);
    void StopListeningToCurtain();
    /// A screen that fails gives way to another.
    void ListenForFailure(BaseView& view);
    /// A screen that opens lifts the curtain, and one that fails gives way to another.
    void ListenForReadiness(BaseView& view);

    SceneModel& model;
    Scene& scene;
    CameraManager& cameraManager;
    SaveManager& saveManager;
    std::unique_ptr<MainView> mainView;
    std::unique_ptr<MapView> mapView;
    std::unique_ptr<GameView> gameView;
    std::unique_ptr<SplashView> splashView;
    std::unique_ptr<LoadingView> loadingView;
    SceneType sceneType = SceneType::MAIN_VIEW;
    bool fallingBack = false;  // a screen failed and the change to a working one is under way
};
