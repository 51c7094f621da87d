// What acts on the whole map: the camera's and the drawer's motion, the lamps' light and the sky.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/everyday/paint/paint_board_item.h"
#include "kinds/unselected/machines/brush_item.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"

namespace {

constexpr float DRAWER_EASE_RATE = 5.0f;        // share of the distance per second of the drawer's spring-back
constexpr float DRAWER_REST_DISTANCE = 0.005f;  // world units
constexpr float DRAWER_FOLLOW_SECONDS = 0.03f;  // a frame this long lands on the finger's target

}  // namespace

void Scene::LateTick() {
    if (!isGameStart) return;
    float seconds = engine::Engine::Get().DeltaTime();
    storageBox->LatedUpdate();
    MoveStorageBox(seconds);
    MoveCamera(seconds);
}

void Scene::MoveCamera(float seconds) {
    if (cameraMotion.cameraMoveType == CameraMotion::CameraMoveType::Static) return;
    CameraManager& camera = CameraManager::Instance();
    float x = camera.GetPosition().x;
    float next = cameraMotion.Step(x, seconds);
    if (next != x) camera.SetPositionX(next);
}

void Scene::MoveStorageBox(float seconds) {
    float y = storageBox->GetBoxY();
    switch (sbMoveType) {
        case StorageBoxMoveType::Elastic:
            if (std::fabs(y - targetSBY) > DRAWER_REST_DISTANCE) {
                storageBox->SetBoxY(y + (targetSBY - y) * std::min(1.0f, DRAWER_EASE_RATE * seconds));
            } else {
                storageBox->SetBoxY(targetSBY);
                sbMoveType = StorageBoxMoveType::Static;
            }
            break;
        case StorageBoxMoveType::Follow: {
            float velocity = (targetSBY - y) / DRAWER_FOLLOW_SECONDS;
            float next = y + velocity * seconds;
            if (velocity == 0.0f || (velocity > 0 && next >= targetSBY) || (velocity < 0 && next <= targetSBY)) {
                storageBox->SetBoxY(targetSBY);
                sbMoveType = StorageBoxMoveType::Static;
            } else {
                storageBox->SetBoxY(next);
            }
            break;
        }
        case StorageBoxMoveType::Static:
            break;
    }

    if (sbCameraMoveType == StorageBoxCameraMoveType::Static) return;
    if (sbCameraMoveType == StorageBoxCameraMoveType::MoveLeft) {
        storageBox->difValX += StorageBox::SLIDE_SPEED * seconds;
        if (storageBox->difValX >= StorageBox::OPEN_X) {
            storageBox->difValX = StorageBox::OPEN_X;
            sbCameraMoveType = StorageBoxCameraMoveType::Static;
            storageBox->SetFloorColliderEnabled(true);
        }
    } else {
        storageBox->difValX -= StorageBox::SLIDE_SPEED * seconds;
        if (storageBox->difValX <= StorageBox::CLOSED_X) {
            storageBox->difValX = StorageBox::CLOSED_X;
            sbCameraMoveType = StorageBoxCameraMoveType::Static;
            storageBox->SetFloorVisible(false);
        }
    }
    storageBox->SetPositionX(CameraManager::Instance().GetPosition().x);
}

void Scene::OpenStorageBox(bool open) {
    if (open) {
        sbCameraMoveType = StorageBoxCameraMoveType::MoveLeft;
        storageBox->SetFloorVisible(true);
    } else {
        sbCameraMoveType = StorageBoxCameraMoveType::MoveRight;
        storageBox->SetFloorColliderEnabled(false);
    }
    storageBox->IsOpen(open);
    isSBOpen = open;
}

void Scene::OnCameraChange(float cameraX) {
    if (storageBox) storageBox->SetPositionX(cameraX);
}

void Scene::OpenLamp(uint32_t index, float val) {
    if (openLamps.contains(index)) return;
    openLamps[index] = val;
    ChangeLight(val);
}

void Scene::CloseLamp(uint32_t index) {
    auto lamp = openLamps.find(index);
    if (lamp == openLamps.end()) return;
    float val = lamp->second;
    openLamps.erase(lamp);
    ChangeLight(-val);
}

void Scene::ChangeLight(float val) {
    lampLight += val;
    ResetLight();
}

void Scene::ResetLight() {
    // A map without a single lamp is lit as the open air; one with lamps is as bright as the lamps that are on.
    bool hasLamps = GetItemByScriptType(ItemScriptTypeConst::LAMP) != nullptr;
    if (engine::Graphics* graphics = engine::Graphics::Find())
        graphics->light.lamps =
            hasLamps ? lampLight + mapData.basicLight + sunPercent * mapData.sunLight : engine::SceneLight{}.lamps;
}

void Scene::ChangeSunLight(float percent) {
    sunPercent = percent;
    ResetLight();
}

void Scene::ChangeSunState(bool) {
    // The map's sky has no stars to light, since no item kind of a map is a star.
}

// The chosen pot of paint rises and the others rest; the board paints in its colour, or in none when no pot has
// that id.
void Scene::ChangeBrush(const std::string& id) {
    Color32 chosen{0, 0, 0, 0};
    for (BaseItem* item : GetItemsByScriptType(ItemScriptTypeConst::BRUSH)) {
        auto* brush = dynamic_cast<BrushItem*>(item);
        if (!brush) continue;
        bool isChosen = brush->Id() == id;
        if (isChosen) chosen = brush->paintColor;
        brush->SetState(isChosen ? BrushItem::State::Up : BrushItem::State::Default);
    }
    if (auto* board = dynamic_cast<PaintBoardItem*>(GetItemByScriptType(ItemScriptTypeConst::PAINT_BOARD)))
        board->paintColor = chosen;
}
