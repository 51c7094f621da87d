#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "engine/node.h"
#include "framework/camera/camera_manager.h"
#include "framework/game_scene.h"
#include "framework/ui/managed_view.h"

UIManager::UIManager() {
    AttachScene();
}

void UIManager::AttachScene() {
    if (canvas) return;
    views.clear();
    engine::Node* found = engine::Node::FindInScene(GameScene::CANVAS);
    canvas.Reset(found);
    uiCamera.Reset(found ? found->Find(GameScene::UI_CAMERA) : nullptr);
    uiLayer.Reset(found ? found->Find(GameScene::UI_LAYER) : nullptr);
    evtSystem.Reset(engine::Node::FindInScene(GameScene::EVENT_SYSTEM));
}

void UIManager::AddView(ManagedView* view) {
    if (!view) return;
    std::erase(views, view);
    views.push_back(view);
    CheckIsHideScene();
}

void UIManager::RemoveView(ManagedView* view) {
    std::erase(views, view);
}

void UIManager::OpenView(ManagedView*) {
    CheckIsHideScene();
}

void UIManager::CloseView(ManagedView*) {
    CheckIsHideScene();
}

void UIManager::CheckIsHideScene() {
    bool hide =
        std::any_of(views.begin(), views.end(), [](const ManagedView* v) { return v->isHideScene && v->IsOpen(); });
    CameraManager::Instance().SetCameraFar(hide ? HIDDEN_SCENE_FAR : CameraManager::CAMERA_FAR);
}
