/*
 * Tracks the game scene's UI nodes and the activated views. AttachScene looks the nodes up by name
 * under the canvas or in the scene. Changes to the views lead to CheckIsHideScene, which sets the
 * camera's far distance, while pointer questions go to the engine's UI system.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "framework/camera/camera_manager.h"
#include "framework/game_scene.h"
#include "framework/ui/managed_view.h"

UIManager::UIManager() {
    AttachScene();
}

void UIManager::AttachScene() {
    if (canvas) return;
    // The list belongs to the previous canvas; its pointers are dropped without being followed.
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

// The argument is not read: the rule asks every listed view, so IsOpen must already give the new
// answer.
void UIManager::OpenView(ManagedView*) {
    CheckIsHideScene();
}

void UIManager::CloseView(ManagedView*) {
    CheckIsHideScene();
}

void UIManager::CheckIsHideScene() {
    // Judged over the whole list, so closing one of two covering screens keeps the scene hidden.
    bool hide =
        std::any_of(views.begin(), views.end(), [](const ManagedView* v) { return v->isHideScene && v->IsOpen(); });
    CameraManager::Instance().SetCameraFar(hide ? HIDDEN_SCENE_FAR : CameraManager::CAMERA_FAR);
}

bool UIManager::IsPointerOverUI(glm::vec2 screen) const {
    const engine::UISystem* system = engine::UISystem::Get();
    return system && system->IsPointerOverUI(screen);
}

std::vector<engine::Node*> UIManager::GetRaycastObjects(glm::vec2 screen) const {
    const engine::UISystem* system = engine::UISystem::Get();
    return system ? system->GetRaycastObjects(screen) : std::vector<engine::Node*>{};
}

glm::vec2 UIManager::SceneToUIPoint(glm::vec2 screen) const {
    auto local = engine::ScreenToLocal(canvas.Get(), screen);
    // Without a conversion the screen point comes back unchanged.
    return local ? *local : screen;
}
