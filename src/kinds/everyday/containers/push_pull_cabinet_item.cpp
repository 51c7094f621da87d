/*
 * Slides two doors along a shared track and treats the cabinet as open when both stand at the same
 * end. A tap finds the door by a ray, flips its state and updates the touch box and the contents
 * at once; LateTick then moves the picture after it, one door at a time. Init has to note the
 * closed box and the track's ends before it applies the saved states, because both are overwritten
 * from then on.
 */
#include "kinds/everyday/containers/push_pull_cabinet_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/layer_const.h"
#include "items/parts/box_shape.h"
#include "items/parts/locked_contents.h"
#include "items/touch_event_data.h"

namespace {

constexpr double RIGHT_DOOR_Z = -0.00001;  // just in front of the left door
constexpr const char* SECOND_DOOR_SOUND = "1";

// Any value but 1 reads as Left: stored values 0 and 1 give a left and a right door at opposite
// ends, so the cabinet is closed.
PushPullCabinetItem::State ReadDoor(int value) {
    return value == static_cast<int>(PushPullCabinetItem::State::Right) ? PushPullCabinetItem::State::Right
                                                                        : PushPullCabinetItem::State::Left;
}

void SetDoorX(engine::Node* door, float x) {
    if (!door) return;
    glm::vec3 p = door->LocalPosition();
    door->SetLocalPosition(glm::vec2(x, p.y));
}

}  // namespace

void PushPullCabinetItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Kept because there is no shape child for the closed state; UpdatePlatformState restores the
    // box from here.
    if (coll) closeCollOffset = coll->offset, closeCollSize = coll->size;
    if (engine::Node* m = model.Get()) {
        leftDoor.Reset(m->Find("Front/LeftDoor"));
        rightDoor.Reset(m->Find("Front/RightDoor"));
        leftColl.Reset(FindShape(m, "LeftColl"));
        rightColl.Reset(FindShape(m, "RightColl"));
    }
    if (engine::Node* door = leftDoor.Get()) {
        // QuicklyTouch casts its ray against this layer alone, so without it a tap would not find
        // the door.
        door->SetLayer(LayerConst::ITEM_CHECK_AREA);
        leftX = door->LocalPosition().x;
    }
    if (engine::Node* door = rightDoor.Get()) {
        door->SetLayer(LayerConst::ITEM_CHECK_AREA);
        door->SetLocalZ(RIGHT_DOOR_Z);
        rightX = door->LocalPosition().x;
    }
    leftDoorState = ReadDoor(Archive().intParam1);
    rightDoorState = ReadDoor(Archive().intParam2);
    UpdatePlatformState();
    // A door saved at the end opposite to its place in the model is put there without a slide.
    // leftX and rightX must have been read before this.
    if (leftDoorState == State::Right) SetDoorX(leftDoor.Get(), rightX);
    if (rightDoorState == State::Left) SetDoorX(rightDoor.Get(), leftX);
}

void PushPullCabinetItem::ResetState() {
    BaseItem::ResetState();
    UpdatePlatformState();
}

void PushPullCabinetItem::UpdatePlatformState() {
    // Without platforms neither the touch box nor the reach of the contents is changed.
    if (platforms.empty()) return;
    if (IsOpen()) {
        // Both doors share one state here, so looking at the left one is enough to choose the
        // shape.
        CopyBoxShape(leftDoorState == State::Left ? leftColl.Get() : rightColl.Get(), coll.Get());
    } else if (coll) {
        coll->offset = closeCollOffset;
        coll->size = closeCollSize;
    }
    SetContentsReachable(*this, IsOpen());
}

bool PushPullCabinetItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // Follows the door states, which flip at the tap, and not the doors' pictures, which may still
    // be sliding.
    LockArrival(*item, IsOpen());
    return true;
}

// `doorState` refers to one of the two members, so the record written at the end already holds the
// new value. A left door at Right turns to Left, takes `toLeft` and starts from rightX.
void PushPullCabinetItem::SlideDoor(State& doorState, Anim toLeft, Anim toRight) {
    bool movesLeft = doorState == State::Right;
    doorState = movesLeft ? State::Left : State::Right;
    anim = movesLeft ? toLeft : toRight;
    curX = movesLeft ? rightX : leftX;
    Archive().intParam1 = static_cast<int>(leftDoorState);
    Archive().intParam2 = static_cast<int>(rightDoorState);
}

void PushPullCabinetItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // One `anim` and one `curX` serve both doors, so a second slide has to wait for the first to
    // end.
    if (anim != Anim::Static) return;
    auto hit = engine::PhysicsWorld::RaycastFirst(touch.curPos, glm::vec2(0.0f), TAP_RAY_LENGTH,
                                                  engine::LayerBit(LayerConst::ITEM_CHECK_AREA));
    if (!hit || !hit->collider) return;
    engine::Node* hitNode = hit->collider->GetNode();
    if (hitNode == leftDoor.Get()) {
        SlideDoor(leftDoorState, Anim::LeftDoorMoveLeft, Anim::LeftDoorMoveRight);
        // Runs before the slide is seen: contents become reachable, or are locked, at the tap.
        UpdatePlatformState();
    } else if (hitNode == rightDoor.Get()) {
        SlideDoor(rightDoorState, Anim::RightDoorMoveLeft, Anim::RightDoorMoveRight);
        UpdatePlatformState();
    }
    const ItemData* config = itemData();
    // Script parameters of exactly "1" choose the second door sound; a missing config or other
    // text gives the first.
    bool second = config && config->scriptParams == SECOND_DOOR_SOUND;
    AudioManager::Instance().PlaySound(second ? AudioConst::PUSH_PULL_DOOR_2 : AudioConst::PUSH_PULL_DOOR_1);
}

void PushPullCabinetItem::LateTick() {
    if (anim == Anim::Static) return;
    bool isLeftDoor = anim == Anim::LeftDoorMoveLeft || anim == Anim::LeftDoorMoveRight;
    bool toLeft = anim == Anim::LeftDoorMoveLeft || anim == Anim::RightDoorMoveLeft;
    float step = DOOR_SPEED * engine::Time::Delta();
    // At 0.02 s a frame the step is 3 * 0.02 = 0.06 units. The clamp stops the door at the track's
    // end however long the frame was.
    curX = toLeft ? std::max(curX - step, leftX) : std::min(curX + step, rightX);
    SetDoorX(isLeftDoor ? leftDoor.Get() : rightDoor.Get(), curX);
    // Exact float comparison works because the clamp returns the end value itself when it is
    // reached or passed.
    if (curX == (toLeft ? leftX : rightX)) anim = Anim::Static;
}

void PushPullCabinetItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Saves the states and not the positions, so a door caught in mid-slide is restored at its
    // destination.
    obj.SetInt(AttributeName::INT_PARAM_1, static_cast<int>(leftDoorState));
    obj.SetInt(AttributeName::INT_PARAM_2, static_cast<int>(rightDoorState));
}
