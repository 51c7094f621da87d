/*
 * Derives the window's size from the screen's shape and moves the main camera in it. AttachScene
 * sets the half width that clamping, visibility and the scroll ratio rely on. The moves all end in
 * SetPosition, which updates the node, mirrors the place to the graphics camera and fires the
 * ratio. SetBorder has to run before SetPositionX, as maxX starts at 0.
 */
#include "framework/camera/camera_manager.h"

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/render/graphics.h"
#include "framework/events/event_names.h"
#include "framework/game_scene.h"
#include "framework/util/trace.h"

CameraManager::CameraManager() {
    AttachScene();
}

void CameraManager::AttachScene() {
    if (cameraTrans) return;
    glm::ivec2 screen = engine::Engine::Get().Config().screenSize;
    whScale = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // On a 1920 x 1080 screen whScale is about 1.78 and wSize about 9.10, so the window is some
    // 18.2 units wide.
    wSize = whScale * HALF_HEIGHT;
    pixelWSize = wSize * 2.0f / static_cast<float>(screen.x);
    cameraTrans.Reset(engine::Node::FindInScene(GameScene::MAIN_CAMERA));
    if (!cameraTrans) {
        Trace::LogError("请设置主相机对象");
        return;
    }
    SetLens(CAMERA_FAR);
}

void CameraManager::ResetPosition() {
    SetPosition(wSize, HALF_HEIGHT);
}

void CameraManager::SetPositionX(float x) {
    SetPosition(CalculateX(x), GetPosition().y);
}

void CameraManager::SetPositionY(float y) {
    SetPosition(GetPosition().x, y);
}

float CameraManager::CalculateX(float x) const {
    if (x < wSize) return wSize;
    if (x > maxX) return maxX;
    return x;
}

glm::vec3 CameraManager::GetPosition() const {
    engine::Node* camera = cameraTrans.Get();
    // Without a camera this gives the place that ResetPosition aims for.
    return camera ? camera->Position() : glm::vec3(wSize, HALF_HEIGHT, CAMERA_Z);
}

void CameraManager::SetBorder(float mapWidth) {
    maxX = mapWidth - wSize;
}

bool CameraManager::InCamera(glm::vec3 position, float errVal) const {
    float x = GetPosition().x;
    // Both tests are strict, so a point exactly on the widened edge is outside.
    return x - wSize - errVal < position.x && position.x < x + wSize + errVal;
}

void CameraManager::SetCameraFar(float val) {
    SetLens(val > 0 ? val : CAMERA_FAR);
}

void CameraManager::SetPosition(float x, float y) {
    engine::Node* camera = cameraTrans.Get();
    if (!camera) return;
    camera->SetPosition(glm::vec3(x, y, CAMERA_Z));
    if (engine::Graphics* graphics = engine::Graphics::Find()) {
        graphics->camera.centre = {x, y};
        graphics->camera.z = CAMERA_Z;
    }
    // A map no wider than the window has no scroll range; it counts as standing at its left end.
    float range = maxX - wSize;
    // With wSize 9 and maxX 31 the range is 22, so x 20 gives 0.5.
    float ratio = range > 0 ? (x - wSize) / range : 0.0f;
    Fire(BaseEvent(GameEvent::CAMERA_POS_CHANGED, ratio));
}

void CameraManager::SetLens(float farDistance) {
    far = farDistance;
}
