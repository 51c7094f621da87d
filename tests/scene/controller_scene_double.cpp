// The play scene is built elsewhere; the screen tests drive the controller against this stand-in, which keeps only
// the scene's two switches.
#include "scene/play/scene.h"

Scene& Scene::Get() {
    static Scene scene;
    return scene;
}
void Scene::SetController(SceneController*) {}
void Scene::Tick() {}
void Scene::LateTick() {}
void Scene::ReleaseAllTouch() {}
void Scene::SaveMapArchive() {}
void Scene::ClearScene() {}
void Scene::InitMap(const MapData&) {
    isGameStart = true;
}
void Scene::OnCameraChange(float) {}
void Scene::ChangeBrush(const std::string&) {}
void Scene::OpenLamp(uint32_t, float) {}
void Scene::CloseLamp(uint32_t) {}
void Scene::ChangeSunLight(float) {}
void Scene::ChangeSunState(bool) {}
BaseItem* Scene::GetItem(uint32_t) const {
    return nullptr;
}
void Scene::RemoveItem(BaseItem*, bool) {}
