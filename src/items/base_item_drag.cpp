// Touch, drag, and the animations that give picking things up its feel: zoom, lift, tilt and the model's pivot.
#include <cmath>
#include <glm/geometric.hpp>

#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/path_const.h"
#include "framework/consts/z_axis_const.h"
#include "framework/effects/game_pool_manager.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "items/touch_event_data.h"

namespace {

// The comparison in TouchUp is strict: a release after exactly 0.2 seconds is no longer a tap.
constexpr double TAP_SECONDS = 0.2;
// World units: a finger let go nearer than this to where it went down tapped in place.
constexpr float TAP_REACH = 0.2f;
constexpr float ZOOM_GROWTH = 0.12f;       // of the configured scale, at the end of the zoom
constexpr float DRAG_FOLLOW_RATE = 20.0f;  // per second
// Bounds the depth spread of dragged items: LatedUpdateDrag subtracts one gap per index, so no
// item goes further than 100 gaps from the drag plane.
constexpr int MAX_DRAG_INDEX = 100;
constexpr float FLIP_THRESHOLD = 0.2f;      // units between two moves
constexpr float ROTATE_RATE = 10.0f;        // per second
constexpr float ROTATE_TOLERANCE = 0.4f;    // degrees
constexpr float PIVOT_ANGLE = 60.0f;        // degrees beyond which a tilted item turns about its collider's edge
constexpr float MODEL_OFFSET_SPEED = 4.0f;  // units per second
constexpr float DRAG_EFFECT_Z = -0.0004f;

}  // namespace

// Steps a counter shared by all items and wraps it: after 99 comes 100, and the call after that
// returns 1.
int BaseItem::GenarateDragIndex() {
    if (++globalDragIndex > MAX_DRAG_INDEX) globalDragIndex = 1;
    return globalDragIndex;
}

// Starts a drag, or only clicks when the item cannot be dragged. Old contacts are cleared first,
// the parent lets go, and only then are the present contacts filed, so TouchUp resolves against
// this drag alone.
void BaseItem::TouchDown(TouchEventData& touch) {
    // Set before the early returns because TouchUp tests for a tap on items that cannot be dragged
    // as well.
    touchDownTime = engine::Time::Now();
    if (!archiveData) return;
    ClearColls();
    moveAnimType = MoveAnimType::Static;
    PlayClickSound();
    if (!itemData() || !itemData()->canDrag) return;
    // Must come before FileContactsAtPickUp: OnContactEnter ignores everything while isDrag is
    // false.
    isDrag = true;
    if (BaseItem* parent = ParentItem()) parent->ReleaseAttachItem(this);
    ResetComponentState();
    InWater(false, 0);
    forceStand = false;
    isInSBArea = touch.inSBArea;
    dragIndex = GenarateDragIndex();
    SetComponentTriggerEnabled(true);
    if (coll) coll->isTrigger = true;
    FileContactsAtPickUp();
    lastTouchPoint = touch.curPos;
    touchDownPosition = glm::vec2(GetNode()->Position());
    touchDownFinger = touch.curPos;
    // Keeps the grabbed spot under the finger. An item at x 2.5 grabbed at x 2.0 gets an offset of
    // 0.5, so it does not jump to the finger's centre.
    dragDifVal = touchDownPosition - touch.curPos;
    originalDifValX = dragDifVal.x;
    originalDifValY = dragDifVal.y;
    dragPosition = touch.curPos;
    zoomAnimType = ZoomAnimType::ZoomIn;
    const ItemData& config = *itemData();
    if (config.dragX > 0 || config.dragY > 0 || originalDifValX != 0) {
        dragMoveAnimType = DragMoveAnimType::MoveUp;
        dragMoveUpTime = 0;
    }
    PlayDragRotateAnim(false);
    PlayDragEffect(DRAG_EFFECT_Z);
    PlayDragSound();
    AudioManager::Instance().PlaySound(AudioConst::DRAG);
}

// What the item already touches when it is picked up counts as touched now, so that a hat lifted off a hand can go
// straight onto that character's head, and a patient lifted off a step can be put back on it. What it carries is
// no contact of its own.
void BaseItem::FileContactsAtPickUp() {
    engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    if (!world || !coll) return;
    // OnContactEnter files each collider by layer and skips what is already listed, so a later
    // report of the same contact adds no second entry.
    for (engine::Collider* other : world->ContactsOf(coll.Get()))
        if (other && !other->GetNode()->IsDescendantOf(GetNode())) OnContactEnter(other);
}

// Only records where the finger is; LatedUpdateDrag does the moving. Over the SB area nothing is
// recorded, so the item holds its last target there.
void BaseItem::TouchMove(TouchEventData& touch) {
    isInSBArea = touch.inSBArea;
    if (isInSBArea || !isDrag) return;
    if (itemData() && itemData()->canFlip) {
        // Previous minus current, so a positive value means the finger went left: from x 1.0 to
        // 0.7 gives 0.3, above the threshold, and calls FlipHorizontal(false).
        moveSpeedX = lastTouchPoint.x - touch.curPos.x;
        if (moveSpeedX > FLIP_THRESHOLD)
            FlipHorizontal(false);
        else if (moveSpeedX < -FLIP_THRESHOLD)
            FlipHorizontal(true);
        // Renewed on each move, so the threshold applies to single moves and not to the whole
        // path: ten moves of 0.1 never flip the item.
        lastTouchPoint = touch.curPos;
    }
    dragPosition = touch.curPos;
}

// Ends the touch: a tap reaction first, then the drop. Contacts must survive until CheckColls has
// run, which is why they are cleared last.
void BaseItem::TouchUp(TouchEventData& touch) {
    bool isTap = !touchCancelled && engine::Time::Now() - touchDownTime < TAP_SECONDS;
    if (isTap) QuicklyTouch(touch);
    if (isDrag) {
        // Cleared before the drop is resolved, so contacts that begin or end while the item is
        // being placed no longer change the lists.
        isDrag = false;
        zoomAnimType = ZoomAnimType::ZoomOut;
        // A tap in place is no move: what began to lift and slide under the finger is set down where it stood.
        if (isTap && glm::distance(touch.curPos, touchDownFinger) < TAP_REACH)
            GetNode()->SetPosition(touchDownPosition);
        if (!isInSBArea) {
            // CheckColls walks these lists in order and an attempt stops at the first taker. Among
            // item contacts, those with collForceFront lead, then the smaller world z.
            SortCollList(itemColls);
            SortCollList(itemCompColls);
            SortCollList(platformColls);
            CheckColls();
        }
        // TryThrowAway sets isDestroy while the item is being swallowed; such an item skips the
        // turn back to rest and the collider reset.
        if (!isDestroy) EndDrag();
    }
    ClearColls();
}

// A cancelled touch still drops the item through the normal path. The flag only keeps a short one
// from counting as a tap, and is lowered afterwards for the next touch.
void BaseItem::TouchCancel(TouchEventData& touch) {
    touchCancelled = true;
    TouchUp(touch);
    touchCancelled = false;
}

void BaseItem::EndDrag() {
    PlayDragRotateAnim(true);
    SetComponentTriggerEnabled(false);
    if (coll) coll->isTrigger = false;
    if (depthSystem) depthSystem->SortBaseNode();
    if (dragEfc) SetEffectLoop(dragEfc.Get(), false);
    StopDragSound();
}

void BaseItem::QuicklyTouch(TouchEventData&) {
    PlayQuicklyClickSound();
}

// Eases the item toward the finger each frame. While it has a parent its position is left alone,
// but OnMove still runs.
void BaseItem::LatedUpdateDrag() {
    if (!isDrag || isInSBArea) return;
    engine::Node* own = GetNode();
    if (!ParentItem()) {
        // At 60 frames a second this covers a third of the remaining way. The cap matters from
        // 0.05 seconds a frame upward, where the item would otherwise overshoot.
        float factor = std::min(engine::Time::Delta() * DRAG_FOLLOW_RATE, 1.0f);
        glm::vec2 to = engine::Lerp(glm::vec2(own->Position()), dragPosition + dragDifVal, factor);
        own->SetPosition(
            glm::vec3(to, ZAxisConst::DRAG_ITEM - ZAxisConst::DRAG_ITEM_GAP * static_cast<float>(dragIndex)));
    }
    OnMove();
}

// Moves the drag offset, not the node; LatedUpdateDrag turns it into a position. At the end x is
// dragX alone, centring the item on the finger but for that shift, while y keeps the grab offset
// plus dragY.
void BaseItem::UpdateLift(float dt) {
    if (dragMoveAnimType != DragMoveAnimType::MoveUp || !itemData()) return;
    dragMoveUpTime += dt;
    // Clamping makes the last percentage exactly 1, so the offset lands on its end value whatever
    // the frame length.
    if (dragMoveUpTime >= DRAG_MOVE_UP_ANIM_TIME) {
        dragMoveUpTime = DRAG_MOVE_UP_ANIM_TIME;
        dragMoveAnimType = DragMoveAnimType::Static;
    }
    dragMoveUpTimePercent = dragMoveUpTime / DRAG_MOVE_UP_ANIM_TIME;
    // The result is stored back, so the shrinking compounds: a grab offset of 0.4 becomes 0.2 at
    // 50 percent and 0 at 100.
    originalDifValX = engine::Lerp(originalDifValX, 0.0f, dragMoveUpTimePercent);
    dragDifVal.x = originalDifValX + itemData()->dragX * dragMoveUpTimePercent;
    dragDifVal.y = originalDifValY + itemData()->dragY * dragMoveUpTimePercent;
}

// zoomTime is shared by both directions, so letting go halfway through the zoom shrinks the item
// from its present size without a jump.
void BaseItem::UpdateZoom(float dt) {
    if (zoomAnimType == ZoomAnimType::Static || !itemData()) return;
    if (zoomAnimType == ZoomAnimType::ZoomIn) {
        zoomTime = std::min(zoomTime + dt, MAX_ZOOM_TIME);
        if (zoomTime >= MAX_ZOOM_TIME) zoomAnimType = ZoomAnimType::Static;
    } else {
        zoomTime = std::max(zoomTime - dt, 0.0f);
        if (zoomTime <= 0) zoomAnimType = ZoomAnimType::Static;
    }
    // With a configured scale of 0.5 the size runs from 0.5 to 0.56, passing 0.53 at half time.
    zoomSize = itemData()->scale * (1 + ZOOM_GROWTH * zoomTime / MAX_ZOOM_TIME);
    SetLocalScale({zoomSize, zoomSize});
}

// Tilts to the configured drag angle, or back to the item's resting angle, and moves the model's
// pivot to suit the same angle.
void BaseItem::PlayDragRotateAnim(bool isBack) {
    if (!itemData()) return;
    float angle = isBack ? static_cast<float>(CalculateAngle()) : static_cast<float>(itemData()->dragAngle);
    RotateToAngle(angle);
    SetModelTargetForAngle(angle, false);
}

void BaseItem::RotateToAngle(float angle) {
    targetAngle = angle;
    // Read from the node, so a turn that interrupts another starts at the angle actually shown.
    curAngle = GetNode()->LocalRotation();
    if (curAngle != targetAngle) rotateAnimType = RotateAnimType::Rotation;
}

// Shifts the model so that one side edge of its collider lies on the node's origin, about which
// the item turns. Width 2 and collider offset 0.3 give 0.7 for the left edge and -1.3 for the
// right.
glm::vec2 BaseItem::CalculateModelOffset(bool isLeft) const {
    engine::Collider* c = coll.Get();
    float width = c ? c->size.x : 0.0f;
    float offsetX = c ? c->offset.x : 0.0f;
    return {(isLeft ? width : -width) * 0.5f - offsetX, 0.0f};
}

// Up to and including 60 degrees either way the model keeps its original offset. Normally only the
// target changes and UpdateModelOffset glides there; with jump, x is applied at once.
void BaseItem::SetModelTargetForAngle(float angle, bool jump) {
    if (!coll) return;
    glm::vec2 target{originalModelOffsetX, originalModelOffsetY};
    if (angle > PIVOT_ANGLE)
        target = CalculateModelOffset(true);
    else if (angle < -PIVOT_ANGLE)
        target = CalculateModelOffset(false);
    targetModelOffsetX = target.x;
    targetModelOffsetY = target.y;
    if (jump && model) {
        curModelOffsetX = targetModelOffsetX;
        glm::vec3 local = model->LocalPosition();
        model->SetLocalPosition(glm::vec3(curModelOffsetX, local.y, local.z));
    }
}

// Sets the resting angle without animation and stops any turn under way, which would otherwise
// overwrite it on the next update.
void BaseItem::ResetAngle() {
    float angle = static_cast<float>(CalculateAngle());
    GetNode()->SetLocalRotation(angle);
    curAngle = targetAngle = angle;
    rotateAnimType = RotateAnimType::Static;
    if (angle > PIVOT_ANGLE || angle < -PIVOT_ANGLE) SetModelTargetForAngle(angle, true);
}

void BaseItem::UpdateRotation(float dt) {
    if (rotateAnimType != RotateAnimType::Rotation) return;
    angleDif = std::abs(curAngle - targetAngle);
    // The shorter way round the circle: from 350 to 10 the difference is 340, but the distance is
    // 20.
    float distance = angleDif > 180 ? std::abs(angleDif - 360) : angleDif;
    // Each step covers only a fraction of what remains, so without this snap the turn would creep
    // on without finishing.
    if (distance < ROTATE_TOLERANCE) {
        curAngle = targetAngle;
        rotateAnimType = RotateAnimType::Static;
    } else {
        curAngle = engine::LerpAngle(curAngle, targetAngle, dt * ROTATE_RATE);
    }
    GetNode()->SetLocalRotation(curAngle);
}

// MoveTowards stops exactly on its target, so the equality test is a reliable end. At this speed
// one unit takes a quarter of a second.
void BaseItem::UpdateModelOffset(float dt) {
    if (!model || (curModelOffsetX == targetModelOffsetX && curModelOffsetY == targetModelOffsetY)) return;
    curModelOffsetX = engine::MoveTowards(curModelOffsetX, targetModelOffsetX, dt * MODEL_OFFSET_SPEED);
    curModelOffsetY = engine::MoveTowards(curModelOffsetY, targetModelOffsetY, dt * MODEL_OFFSET_SPEED);
    model->SetLocalPosition(glm::vec2(curModelOffsetX, curModelOffsetY));
}

void BaseItem::PlayDragEffect(float z) {
    if (!itemData() || itemData()->dragEfc.empty()) return;
    // Spawned once and then kept in dragEfc, so later drags only restart it. Hanging from the
    // model, it follows the item's tilt and pivot shift.
    if (!dragEfc && model) {
        engine::Node* anchor = model->Find("DragEfc");
        if (!anchor) return;
        anchor->SetLocalZ(z);
        engine::Node* effect = GamePoolManager::Instance().Spawn(PathConst::EFFECT + itemData()->dragEfc);
        if (!effect) return;
        effect->SetParent(anchor, false);
        // Puts the effect squarely on the anchor, whatever local transform the spawned node came
        // with.
        effect->SetLocalPosition(glm::vec3(0.0f));
        effect->SetLocalScale({1.0f, 1.0f});
        effect->SetLocalRotation(0);
        dragEfc.Reset(effect);
    }
    if (dragEfc) SetEffectLoop(dragEfc.Get(), true);
}

void BaseItem::StopDragEffect() {
    if (dragEfc) SetEffectLoop(dragEfc.Get(), false);
}

// Covers every particle system below the node. Switching off only clears the loop flag and leaves
// the node in place for the next drag.
void BaseItem::SetEffectLoop(engine::Node* effect, bool val) {
    if (!effect) return;
    std::vector<engine::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* system : systems) {
        system->SetLooping(val);
        if (val) system->Play();
    }
}
