/*
 * Runs each change of screen as a chain of events. ChangeScene records the target, blocks touches
 * and raises the curtain; the curtain's LOADING_VIEW_APPEAR then runs OnLoadingViewAppear, which
 * saves and clears the play scene, closes the old screens and opens the target. Readiness reaches
 * OnSceneInitComplete, which closes the curtain, while a load error reaches OnScreenMissing, which
 * picks a fallback. sceneType carries the target between these steps, so it has to be set before
 * the curtain reports. The remaining handlers check an event's parameters and pass them on to the
 * play scene, the model or the game screen.
 */
#include "scene/controller/scene_controller.h"

#include "data/save_manager.h"
#include "data/scene_model.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "framework/camera/camera_manager.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "host/my_ad_manager.h"
#include "scene/play/scene.h"
#include "scene/screens/game_view.h"
#include "scene/screens/loading_view.h"
#include "scene/screens/main_view.h"
#include "scene/screens/map_view.h"
#include "scene/screens/splash_view.h"

namespace {

constexpr float NATIVE_AD_DELAY_SECONDS = 1.0f;  // a native advertisement is asked for this long after entering a place
constexpr float CURTAIN_APPEAR_SPEED = 1.0f;     // opacity per second

/// Opens the screen, made first and wired by `listen` when there is none; or throws it away.
template <typename View, typename Listen>
void OpenOrClose(std::unique_ptr<View>& view, bool open, SceneController& owner, Listen listen) {
    if (open) {
        if (!view) {
            view = std::make_unique<View>(owner);
            // Wired before Open, so that an event raised during opening is heard, and only on
            // creation, so that opening again does not bind twice.
            listen(*view);
        }
        view->Open();
    } else if (view) {
        // The member is emptied before Destroy runs, so code reached from there finds no screen in
        // it. The local frees the object at the end of the block.
        std::unique_ptr<View> closing = std::move(view);
        closing->Destroy();
    }
}

}  // namespace

SceneController::SceneController()
    : model(SceneModel::Instance()),
      scene(Scene::Get()),
      cameraManager(CameraManager::Instance()),
      saveManager(SaveManager::Instance()) {
    BindGlobalEvents();
    // The play scene outlives a run; one that ended inside a place left it running over nodes that are gone.
    scene.StopGame();
    // The destructor passes null in its place, so that the scene is not left with a pointer to a
    // dead controller.
    scene.SetController(this);
    cameraManager.Bind(GameEvent::CAMERA_POS_CHANGED,
                       EventObjectHandler::Of<&SceneController::OnCameraPosChange>(this));
    // Comes before the first ChangeScene, so that the stored town is in the model before a screen
    // is made.
    SettleStoredTown(saveManager, model);
    ChangeScene(SceneType::MAIN_VIEW);
}

SceneController::~SceneController() {
    UnbindGlobalEvents();
    cameraManager.UnBind(GameEvent::CAMERA_POS_CHANGED,
                         EventObjectHandler::Of<&SceneController::OnCameraPosChange>(this));
    // The curtain may be absent here, and StopListeningToCurtain uses the pointer unchecked.
    if (loadingView) StopListeningToCurtain();
    scene.SetController(nullptr);
}

void SceneController::SettleStoredTown(SaveManager& saves, SceneModel& town) {
    // The reset has to precede the load; the other way round it would throw away what was just
    // read.
    if (saves.CheckGameVersion() == ArchiveVerdict::Wipe) town.ResetArchiveData();
    town.LoadArchiveData();
}

// --- screen changes ---

void SceneController::ChangeScene(SceneType type) {
    // From here on CurrentSceneType names the target, though the old screen is still up. A second
    // call before the curtain is opaque replaces the target, and the last one wins.
    sceneType = type;
    // Stays false until DestroyLoadingView, OnLoadingViewMissing or a CAN_TOUCH_SCENE event sets
    // it again.
    scene.canTouch = false;
    scene.ReleaseAllTouch();
    // A curtain that is still there is used again with its bindings, so overlapping changes do not
    // bind the handlers twice.
    if (!loadingView) {
        loadingView = std::make_unique<LoadingView>(*this);
        loadingView->Bind(GameEvent::LOADING_VIEW_APPEAR,
                          EventObjectHandler::Of<&SceneController::OnLoadingViewAppear>(this));
        loadingView->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&SceneController::OnLoadingViewMissing>(this));
    }
    LoadingView* curtain = loadingView.get();
    curtain->IsAppear(true, CURTAIN_APPEAR_SPEED);
    curtain->Open();
}

void SceneController::OnLoadingViewAppear(const BaseEvent&) {
    // Saved before ClearScene empties the scene; afterwards there would be nothing left to store.
    scene.SaveMapArchive();
    scene.isGameStart = false;
    scene.ClearScene();
    // Closing a screen that does not exist does nothing, so all three can be closed blindly. Going
    // from one play place to another therefore destroys the game screen and makes a new one.
    OCMainView(false);
    OCMapView(false);
    OCGameView(false);
    // The last screen's pages go before the next one's are read, so that the two are never held together.
    engine::Resources::Get().UnloadUnusedNextFrame();
    if (sceneType == SceneType::MAIN_VIEW) {
        OCSplashView(false);
        OCMainView(true);
    } else if (IsPlayScene(sceneType)) {
        MyAdManager::MyShowNative(NATIVE_AD_DELAY_SECONDS);
        OCGameView(true);
        // Play places are numbered from 1 and the table from 0, so type 3 reads entry 2.
        // IsPlayScene must accept only types that have an entry.
        scene.InitMap(model.mapConfig[static_cast<size_t>(sceneType) - 1]);
    } else if (sceneType == SceneType::MAP_VIEW) {
        OCMapView(true);
    }
}

void SceneController::OnLoadingViewMissing(const BaseEvent&) {
    // Without a curtain the change happens at once, and touches come back when it has.
    SceneType target = sceneType;
    // Dropped first, so that the code below and the screens it opens see that there is no curtain.
    loadingView.reset();
    OnLoadingViewAppear(BaseEvent(GameEvent::LOADING_VIEW_APPEAR));
    // Opening the target can itself start another change. If the town map fails at once,
    // OnScreenMissing calls ChangeScene for the title, which makes a new curtain and blocks
    // touches; both tests then keep this line from unblocking them too early.
    if (!loadingView && sceneType == target) scene.canTouch = true;
}

void SceneController::OnSceneInitComplete(const BaseEvent&) {
    // A screen that is ready ends the fallback, so a later failure gets a fallback of its own.
    fallingBack = false;
    // There is no curtain to close when it failed to load and the change was made without it.
    if (loadingView) loadingView->CloseView();
}

void SceneController::OnScreenMissing(const BaseEvent& evt) {
    // A screen that cannot be shown gives way to one that can: the title screen, or the town map when the title
    // itself is what failed. Should that fail as well, the curtain lifts rather than trap the child behind it.
    if (fallingBack) {
        engine::Log::Error("no screen could be shown; the curtain lifts");
        fallingBack = false;
        // Also turns touches back on, even when there is no curtain.
        DestroyLoadingView();
        return;
    }
    // Raised before the change starts, because the fallback may fail while it is being opened, and
    // that failure has to take the branch above instead of switching back and forth.
    fallingBack = true;
    // The sender is compared as an EventObject pointer, so both sides are addresses of the same
    // base part. Without a title screen the failure counts as another screen's.
    bool titleFailed = mainView && evt.sender == static_cast<EventObject*>(mainView.get());
    SceneType fallback = titleFailed ? SceneType::MAP_VIEW : SceneType::MAIN_VIEW;
    engine::Log::Warning("a screen failed to load; showing screen {} instead", static_cast<int>(fallback));
    if (loadingView && !loadingView->isAppear && loadingView->IsOpen()) {
        // The curtain is opaque already: open the fallback behind it.
        sceneType = fallback;
        // The handler ignores its event, so a made-up one will do; calling it directly spares a
        // second fade-in.
        OnLoadingViewAppear(BaseEvent(GameEvent::LOADING_VIEW_APPEAR));
    } else {
        ChangeScene(fallback);
    }
}

void SceneController::DestroyLoadingView() {
    if (loadingView) {
        // Unbound before Destroy, so that nothing raised on the way out can start the change
        // again.
        StopListeningToCurtain();
        loadingView->Destroy();
        loadingView.reset();
        engine::Resources::Get().UnloadUnusedNextFrame();  // the curtain is drawn again when next asked for
    }
    scene.canTouch = true;
}

void SceneController::StopListeningToCurtain() {
    // Needs a curtain, and mirrors the two bindings in ChangeScene; one added there needs its
    // counterpart here.
    loadingView->UnBind(GameEvent::LOADING_VIEW_APPEAR,
                        EventObjectHandler::Of<&SceneController::OnLoadingViewAppear>(this));
    loadingView->UnBind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&SceneController::OnLoadingViewMissing>(this));
}

void SceneController::ListenForFailure(BaseView& view) {
    view.Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&SceneController::OnScreenMissing>(this));
}

void SceneController::ListenForReadiness(BaseView& view) {
    view.Bind(ViewEvent::VIEW_OPEN, EventObjectHandler::Of<&SceneController::OnSceneInitComplete>(this));
    ListenForFailure(view);
}

void SceneController::OCMainView(bool open) {
    OpenOrClose(mainView, open, *this, [this](BaseView& view) { ListenForReadiness(view); });
}

void SceneController::OCMapView(bool open) {
    OpenOrClose(mapView, open, *this, [this](BaseView& view) { ListenForReadiness(view); });
}

void SceneController::OCGameView(bool open) {
    // The play scene says when it is ready; the game screen only needs a fallback if it fails.
    OpenOrClose(gameView, open, *this, [this](BaseView& view) { ListenForFailure(view); });
}

void SceneController::OCSplashView(bool open) {
    OpenOrClose(splashView, open, *this, [this](BaseView& view) { ListenForFailure(view); });
}

void SceneController::OnSplashViewClose() {
    // Goes at once instead of waiting for the curtain; the later close in OnLoadingViewAppear then
    // finds nothing to do.
    OCSplashView(false);
    ChangeScene(SceneType::MAIN_VIEW);
}

void SceneController::ClearArchive() {
    model.ResetArchiveData();
}

// --- per frame and focus ---

void SceneController::Tick() {
    scene.Tick();
}

void SceneController::LateTick() {
    scene.LateTick();
}

void SceneController::ReleaseAllTouch() {
    scene.ReleaseAllTouch();
}

void SceneController::SaveSceneArchive() {
    scene.SaveMapArchive();
}

// --- scene-wide events ---

std::vector<std::pair<const char*, EventObjectHandler>> SceneController::GlobalHandlers() {
    // Binding and unbinding both walk this list, so a new event needs only a row here. The
    // handlers are built afresh for each walk, from the same method and object.
    return {
        {GameEvent::CHANGE_SCENE_BY_ELEVATOR, EventObjectHandler::Of<&SceneController::OnChangeSceneByElevator>(this)},
        {GameEvent::CHANGE_SCENE_BY_AMBULANCE,
         EventObjectHandler::Of<&SceneController::OnChangeSceneByAmbulance>(this)},
        {GameEvent::CHANGE_BRUSH, EventObjectHandler::Of<&SceneController::OnChangeBrush>(this)},
        {GameEvent::OPEN_CLOSE_LAMP, EventObjectHandler::Of<&SceneController::OnOpenCloseLamp>(this)},
        {GameEvent::CHANGE_SUN_LIGHT, EventObjectHandler::Of<&SceneController::OnChangeSunLight>(this)},
        {GameEvent::CHANGE_SUN_STATE, EventObjectHandler::Of<&SceneController::OnChangeSunState>(this)},
        {GameEvent::REMOVE_ITEM, EventObjectHandler::Of<&SceneController::OnRemoveItem>(this)},
        {GameEvent::CAN_TOUCH_SCENE, EventObjectHandler::Of<&SceneController::OnCanTouchScene>(this)},
        {GameEvent::CAN_TOUCH_UI, EventObjectHandler::Of<&SceneController::OnCanTouchUI>(this)},
    };
}

void SceneController::BindGlobalEvents() {
    for (const auto& [name, handler] : GlobalHandlers()) GlobalEventSystem::Bind(name, handler);
}

void SceneController::UnbindGlobalEvents() {
    for (const auto& [name, handler] : GlobalHandlers()) GlobalEventSystem::UnBind(name, handler);
}

void SceneController::OnCameraPosChange(const BaseEvent&) {
    scene.OnCameraChange(cameraManager.GetPosition().x);
}

void SceneController::OnChangeSceneByElevator(const BaseEvent& evt) {
    if (const int* target = evt.Parameter<int>()) {
        // Set before ChangeScene, so that it is already up when the new screen opens. An event
        // without an int changes neither the flag nor the screen.
        model.isElevatorTransfer = true;
        ChangeScene(static_cast<SceneType>(*target));
    }
}

void SceneController::OnChangeSceneByAmbulance(const BaseEvent& evt) {
    if (const int* target = evt.Parameter<int>()) {
        model.isAmbulanceTransfer = true;
        ChangeScene(static_cast<SceneType>(*target));
    }
}

void SceneController::OnChangeBrush(const BaseEvent& evt) {
    if (const std::string* id = evt.Parameter<std::string>()) scene.ChangeBrush(*id);
}

void SceneController::OnOpenCloseLamp(const BaseEvent& evt) {
    const uint32_t* index = evt.Parameter<uint32_t>(0);
    const bool* on = evt.Parameter<bool>(1);
    // Switching off needs only the index and the flag, switching on a value as well: (4, false)
    // closes lamp 4, (4, true, 0.5) opens it at 0.5, and (4, true) does nothing.
    if (!index || !on) return;
    if (!*on) {
        scene.CloseLamp(*index);
    } else if (const float* value = evt.Parameter<float>(2)) {
        scene.OpenLamp(*index, *value);
    }
}

void SceneController::OnChangeSunLight(const BaseEvent& evt) {
    if (const float* percent = evt.Parameter<float>()) scene.ChangeSunLight(*percent);
}

void SceneController::OnChangeSunState(const BaseEvent& evt) {
    if (const bool* isSun = evt.Parameter<bool>()) scene.ChangeSunState(*isSun);
}

void SceneController::OnRemoveItem(const BaseEvent& evt) {
    if (const uint32_t* index = evt.Parameter<uint32_t>())
        if (BaseItem* item = scene.GetItem(*index)) scene.RemoveItem(item, true);
}

void SceneController::OnCanTouchScene(const BaseEvent& evt) {
    if (const bool* value = evt.Parameter<bool>()) scene.canTouch = *value;
}

void SceneController::OnCanTouchUI(const BaseEvent& evt) {
    if (const bool* value = evt.Parameter<bool>())
        if (gameView) gameView->SetMaskActive(!*value);
}
