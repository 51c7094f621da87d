// Touch routing: twelve finger slots, the pick under a finger, and the one finger that owns the camera and the one
// that owns the drawer.
#include <algorithm>
#include <cmath>

#include "data/item_archive_data.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/layer_const.h"
#include "items/base_item.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"

namespace {

// Passed as the direction of each cast, and zero, so that the casts ask about the one point under
// the finger and not about a line across the map.
constexpr glm::vec2 POINT_CAST{0.0f};

// Goes by the layer in the item's archive data, not by where its node hangs or by the drawer's own
// list.
bool InDrawer(const BaseItem* item) {
    return item->ArchivePtr()->layer == GameConst::LAYER_STORAGE_BOX;
}

std::optional<engine::RaycastHit> CastAt(glm::vec2 world, int layer) {
    return engine::PhysicsWorld::RaycastFirst(world, POINT_CAST, TouchEventData::CAST_DISTANCE,
                                              engine::LayerBit(layer));
}

/// The item whose part the collider sits on: every item-layer collider is on a direct child of its item's object.
BaseItem* ItemOf(const engine::Collider* collider) {
    // A null at any step ends in null, so a collider whose node has no parent belongs to no item.
    engine::Node* part = collider ? collider->GetNode() : nullptr;
    engine::Node* object = part ? part->Parent() : nullptr;
    return object ? object->GetComponent<BaseItem>() : nullptr;
}

// True while the input still lists the finger. A slot that is down without being listed is a
// leftover.
bool Reported(int fingerId) {
    const auto& touches = engine::Input::Touches();
    return std::any_of(touches.begin(), touches.end(), [&](const engine::Touch& t) { return t.fingerId == fingerId; });
}

// Finger ids index the slots directly, so this check comes before the cast to size_t. It also
// turns away -1, the mark for no owner.
bool ValidFinger(int fingerId) {
    return fingerId >= 0 && fingerId < Scene::TOUCH_SLOTS;
}

}  // namespace

void Scene::Tick() {
    if (!isGameStart) return;
    // Touches blocked by a field write (the controller, a vehicle leaving) let go of every finger as cancelled.
    if (!canTouch && std::any_of(touchEvtDatas.begin(), touchEvtDatas.end(), [](const TouchSlot& s) { return s.down; }))
        ReleaseAllTouch();
    int count = engine::Input::TouchCount();
    if (canTouch && count >= 1 && count <= engine::Input::MAX_TOUCHES) {
        // A copy, so the loop does not depend on the input's list while the handlers run.
        std::vector<engine::Touch> touches = engine::Input::Touches();
        for (const engine::Touch& touch : touches) {
            switch (touch.phase) {
                case engine::TouchPhase::Began:
                    TouchDown(touch);
                    break;
                case engine::TouchPhase::Moved:
                // A resting finger counts as moving: when the camera travels, the same screen
                // point means another world point, and a finger held at the screen's edge must
                // keep scrolling.
                case engine::TouchPhase::Stationary:
                    TouchMove(touch);
                    break;
                case engine::TouchPhase::Ended:
                    TouchUp(touch, false);
                    break;
                case engine::TouchPhase::Cancelled:
                    TouchUp(touch, true);
                    break;
            }
        }
    }
    AudioManager::Instance().UpdateAudioPlayers(CameraManager::Instance().GetPosition().x);
}

// Screen pixels count from the bottom left corner, and WSize is half the view's width. With the
// camera at x 3, WSize 8 and 0.01 units per pixel, screen x 400 becomes 3 - 8 + 4 = -1.
glm::vec2 Scene::ToWorld(glm::vec2 screen) const {
    const CameraManager& camera = CameraManager::Instance();
    glm::vec3 centre = camera.GetPosition();
    return {centre.x - camera.WSize() + screen.x * camera.PixelWSize(),
            centre.y - CameraManager::HALF_HEIGHT + screen.y * camera.PixelWSize()};
}

// Offers a new finger to the canvas, then the drawer's button, then items, and last to the camera
// or the drawer's scrolling. The first two end the search, so such a finger never picks or drags.
void Scene::TouchDown(const engine::Touch& touch) {
    int fingerId = touch.fingerId;
    if (!ValidFinger(fingerId)) return;
    // A finger that vanished without an ending (or this slot's own last finger) is let go first; a stale owner goes.
    for (int other = 0; other < TOUCH_SLOTS; ++other)
        if (touchEvtDatas[static_cast<size_t>(other)].down && (other == fingerId || !Reported(other)))
            ReleaseSlot(other, std::nullopt, true);
    // ReleaseSlot returns early for a slot that is not down or that began on the canvas, and
    // UniformMoveCamera names an owner without touching a slot, so stale owners are also cleared
    // here.
    if (clrCameraTouchId != -1 && (clrCameraTouchId == fingerId || !Reported(clrCameraTouchId))) clrCameraTouchId = -1;
    if (clrStorageBoxTouchId != -1 && (clrStorageBoxTouchId == fingerId || !Reported(clrStorageBoxTouchId)))
        clrStorageBoxTouchId = -1;

    TouchSlot& slot = touchEvtDatas[static_cast<size_t>(fingerId)];
    const engine::UISystem* ui = engine::UISystem::Get();
    slot.Init(fingerId, ui && ui->IsPointerOverUI(touch.position));
    slot.data.curPos = ToWorld(touch.position);
    slot.lastTouchPos = touch.position;
    if (slot.isClickUI) return;

    // The button's name says what a touch will do: while it is "Open" the drawer is closed, and
    // the comparison passes true to OpenStorageBox.
    if (auto button = CastAt(slot.data.curPos, LayerConst::STORAGE_BOX_BTN)) {
        const std::string& name = button->collider->GetNode()->Name();
        if (name == StorageBox::CLOSE_BUTTON || name == StorageBox::OPEN_BUTTON) {
            OpenStorageBox(name == StorageBox::OPEN_BUTTON);
            slot.isClickSBBtn = true;
            AudioManager::Instance().PlaySound(AudioConst::BTN_1);
            return;
        }
    }
    slot.data.inSBArea = CastAt(slot.data.curPos, LayerConst::STORAGE_BOX).has_value();
    TouchDownItemCheck(slot);
}

// Takes the first touchable hit that is not a lesser item lying in the drawer, then gives the
// finger to the camera or to the drawer's scrolling.
void Scene::TouchDownItemCheck(TouchSlot& slot) {
    BaseItem* pick = nullptr;
    BaseItem* fallback = nullptr;  // the first untouchable item: it still hears a touch that finds nothing else
    auto hits = engine::PhysicsWorld::Raycast(slot.data.curPos, POINT_CAST, TouchEventData::CAST_DISTANCE,
                                              engine::LayerBit(LayerConst::ITEM));
    for (const engine::RaycastHit& hit : hits) {
        BaseItem* candidate = ItemOf(hit.collider);
        if (!candidate) continue;
        // With an untouchable A in front of a touchable B the finger picks B; with A alone it
        // picks A.
        if (!candidate->CanTouch()) {
            if (!fallback) fallback = candidate;
        } else if (!InDrawer(candidate) || candidate->IsCharacter()) {
            pick = candidate;
            break;
        }
    }
    if (!pick) pick = fallback;
    // The fallback skipped the drawer test in the loop, so it is made here for both. The second
    // half drops map items that lie behind the drawer when the finger is on the drawer.
    if (pick && ((InDrawer(pick) && !pick->IsCharacter()) || (slot.data.inSBArea && !InDrawer(pick)))) pick = nullptr;
    if (pick) {
        // Stored before the item hears the touch, so that whatever runs inside TouchDown finds the
        // slot already holding it.
        slot.selectItem = pick;
        pick->TouchDown(slot.data);
    }

    if (!slot.data.inSBArea) {
        TouchDownCameraCheck(slot);
    } else if (clrStorageBoxTouchId == -1 || clrStorageBoxTouchId == slot.fingerId) {
        // One finger scrolls the drawer at a time; a second one can still pick a character. The
        // target starts from the box's present height, so the column does not jump.
        clrStorageBoxTouchId = slot.fingerId;
        targetSBY = storageBox->GetBoxY();
    }
}

void Scene::TouchDownCameraCheck(TouchSlot& slot) {
    const BaseItem* pick = slot.selectItem.Get();
    // An item that can neither be dragged nor locks the camera lets the same finger pan the view.
    bool pickLetsGo = !pick || (!pick->itemData()->canDrag && !pick->itemData()->lockCamera);
    bool may = !slot.data.inSBArea && !slot.isClickSBBtn && pickLetsGo;
    slot.canClrCameraMove = may && clrCameraTouchId == -1;
    if (!slot.canClrCameraMove) return;
    clrCameraTouchId = slot.fingerId;
    // Starting from where the camera is now replaces any movement still under way without a jump.
    cameraMotion.targetCameraX = CameraManager::Instance().GetPosition().x;
    cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Follow;
}

// Feeds one movement to the drawer's scrolling, the picked item and the camera drag. A finger
// without a live touch-down is ignored.
void Scene::TouchMove(const engine::Touch& touch) {
    int fingerId = touch.fingerId;
    if (!ValidFinger(fingerId) || !touchEvtDatas[static_cast<size_t>(fingerId)].down) return;
    TouchSlot& slot = touchEvtDatas[static_cast<size_t>(fingerId)];
    slot.data.curPos = ToWorld(touch.position);
    if (slot.isClickUI) return;
    const CameraManager& camera = CameraManager::Instance();

    if (clrStorageBoxTouchId == fingerId) {
        // A finger 50 pixels higher at 0.01 units per pixel raises the target by 0.5 before the
        // layout clamps it.
        targetSBY = storageBox->CalBoxMoveY(targetSBY + (touch.position.y - slot.lastTouchPos.y) * camera.PixelWSize());
        sbMoveType = StorageBoxMoveType::Follow;
        slot.lastTouchPos = touch.position;
    }

    if (BaseItem* pick = slot.selectItem.Get()) {
        if (slot.data.inSBArea) {
            // While the finger stays over the drawer the item hears no movement and only the
            // column scrolls. The floor shares the drawer's layer but counts as outside.
            auto inside = CastAt(slot.data.curPos, LayerConst::STORAGE_BOX);
            if (!inside || inside->collider->GetNode()->Name() == StorageBox::FLOOR) {
                // The finger has carried its character out of the drawer: it follows the finger from here, so that
                // a finger that lifts at once sets it down in the place rather than leaving it below the floor, and
                // the drawer it is still leaving does not take it back.
                slot.data.inSBArea = false;
                AttachItemToLayer(pick, GameConst::LAYER_SCENE);
                pick->ForgetDrawerContacts();
                TouchUpStorageBoxCheck(slot);
                if (slot.selectItem.Get() == pick) pick->TouchMove(slot.data);
            }
        } else {
            pick->TouchMove(slot.data);
            // The item's own TouchMove may have made the slot let go of it, so the slot is read
            // again. The edge scroll also waits while another finger owns the camera.
            bool stillHeld = slot.selectItem.Get() == pick;
            if (stillHeld && pick->itemData()->canDrag && (clrCameraTouchId == -1 || clrCameraTouchId == fingerId))
                EdgeScroll(slot, touch.position);
        }
    }

    if (slot.canClrCameraMove) {
        // The target moves against the finger so that the map appears to stick to it: 100 pixels
        // to the right at 0.01 units per pixel takes 1.0 off the target.
        cameraMotion.targetCameraX = camera.CalculateX(cameraMotion.targetCameraX -
                                                       (touch.position.x - slot.lastTouchPos.x) * camera.PixelWSize());
        cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Follow;
        slot.lastTouchPos = touch.position;
    }
}

// Scrolls faster the deeper the finger is in the edge strip. With a strip of 100 pixels on a 1000
// pixel screen, x 40 gives -60 and x 960 gives 100 - 40 = 60, each divided by EDGE_SPEED_PIXELS.
void Scene::EdgeScroll(TouchSlot& slot, glm::vec2 screen) {
    float width = static_cast<float>(engine::Engine::Get().Config().screenSize.x);
    if (screen.x <= cameraMoveMinArea) {
        cameraMotion.cameraMoveV = (screen.x - cameraMoveMinArea) / CameraMotion::EDGE_SPEED_PIXELS;
        clrCameraTouchId = slot.fingerId;
        cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Uniform;
    } else if (!isSBOpen && screen.x >= cameraMoveMaxArea) {
        cameraMotion.cameraMoveV = (cameraMoveMinArea - (width - screen.x)) / CameraMotion::EDGE_SPEED_PIXELS;
        clrCameraTouchId = slot.fingerId;
        cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Uniform;
    } else {
        // Away from the edges the scroll must be stopped, or it would run on at its last speed.
        // TouchMove calls this only when the camera is free or owned by this finger, so no other
        // finger loses it.
        clrCameraTouchId = -1;
        cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Static;
    }
}

void Scene::TouchUp(const engine::Touch& touch, bool cancelled) {
    if (ValidFinger(touch.fingerId)) ReleaseSlot(touch.fingerId, touch.position, cancelled);
}

// The common end of a touch, whether lifted, cancelled or vanished. Without a screen position the
// last known world point stands.
void Scene::ReleaseSlot(int fingerId, std::optional<glm::vec2> screen, bool cancelled) {
    TouchSlot& slot = touchEvtDatas[static_cast<size_t>(fingerId)];
    if (!slot.down) return;
    // Cleared before anything else is called, so a release of the same finger from inside these
    // calls returns at once.
    slot.down = false;
    if (screen) slot.data.curPos = ToWorld(*screen);
    if (slot.isClickUI) return;

    if (clrStorageBoxTouchId == fingerId) TouchUpStorageBoxCheck(slot);
    if (clrCameraTouchId == fingerId) {
        clrCameraTouchId = -1;
        // Tells a drag, which hands its final target to Release, from an edge scroll, which simply
        // stops.
        if (slot.canClrCameraMove) {
            const CameraManager& camera = CameraManager::Instance();
            float moved = screen ? (screen->x - slot.lastTouchPos.x) * camera.PixelWSize() : 0.0f;
            cameraMotion.Release(camera.CalculateX(cameraMotion.targetCameraX - moved));
        } else {
            cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Static;  // the edge scroll ends with its finger
        }
    }
    slot.canClrCameraMove = false;

    BaseItem* pick = slot.selectItem.Get();
    if (!pick) return;
    if (cancelled) {
        pick->TouchCancel(slot.data);
    } else {
        if (!pick->itemData()->canDrag) {
            // For an item that cannot be dragged, the lift counts as a tap only if that item is
            // still the first hit under the finger.
            auto hit = CastAt(slot.data.curPos, LayerConst::ITEM);
            if (hit && ItemOf(hit->collider) == pick) pick->TouchUpOnSameItem(slot.data);
        }
        if (slot.selectItem.Get() == pick) pick->TouchUp(slot.data);
    }
    // The touch began in the drawer but the item's layer is now another, so the drawer drops it
    // from its list and closes the gap.
    if (slot.selectItem.Get() == pick && slot.data.inSBArea && !InDrawer(pick) && storageBox)
        storageBox->RemoveItem(pick, true);
    slot.selectItem = nullptr;
}

// Does nothing unless this finger owns the scroll, so being called on the way out of the drawer
// and again on release is harmless.
void Scene::TouchUpStorageBoxCheck(TouchSlot& slot) {
    if (clrStorageBoxTouchId != slot.fingerId) return;
    clrStorageBoxTouchId = -1;
    targetSBY = storageBox->CalBoxStaticY(targetSBY);
    sbMoveType = StorageBoxMoveType::Elastic;
}

// Each held item hears a cancel, not a lift. A finger still listed gives its present position, and
// the owners are reset last in case one had no slot down.
void Scene::ReleaseAllTouch() {
    const auto& touches = engine::Input::Touches();
    for (int fingerId = 0; fingerId < TOUCH_SLOTS; ++fingerId) {
        if (!touchEvtDatas[static_cast<size_t>(fingerId)].down) continue;
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const engine::Touch& t) { return t.fingerId == fingerId; });
        ReleaseSlot(fingerId, it == touches.end() ? std::nullopt : std::optional(it->position), true);
    }
    clrCameraTouchId = clrStorageBoxTouchId = -1;
}

// Leaves cameraMoveV as it stands, so the speed has to be set separately.
void Scene::UniformMoveCamera(int fingerId) {
    clrCameraTouchId = fingerId;
    cameraMotion.cameraMoveType = CameraMotion::CameraMoveType::Uniform;
}
