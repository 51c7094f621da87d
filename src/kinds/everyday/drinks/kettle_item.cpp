/*
 * Collects touching cups by trigger events and, while dragged, picks one each frame and raises its
 * colour and level directly. The cup's own state is not involved. GetTargetItem also sets
 * targetAngle, which Tilt approaches step by step.
 */
#include "kinds/everyday/drinks/kettle_item.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "items/parts/pour_tilt.h"
#include "kinds/everyday/drinks/cup_item.h"

void KettleItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    auto* cup = dynamic_cast<CupItem*>(collData.item.Get());
    // Contact may be reported for a cup already listed, and listing it twice would leave a stale
    // entry after one removal.
    if (!cup || cup->isFull() || targetItems.Contains(cup)) return;
    targetItems.Add(cup);
}

void KettleItem::OnItemTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemTriggerExit(collData);
    RemoveTarget(collData.item.Get());
}

void KettleItem::RemoveTarget(BaseItem* item) {
    auto* cup = dynamic_cast<CupItem*>(item);
    if (!cup) return;
    targetItems.Remove(cup);
    // Levels the kettle once the last cup is gone, even when no drag is running to choose a
    // target.
    if (targetItems.empty()) targetAngle = 0;
}

// Has a side effect: besides the cup it sets the angle to tilt to, zero when none fits. For a
// kettle at x 3, a cup at x 2 counts and one at x 4 does not.
CupItem* KettleItem::GetTargetItem() {
    glm::vec2 own = glm::vec2(GetNode()->Position());
    CupItem* nearest = nullptr;
    float minDis = 0;
    for (CupItem* cup : targetItems.Snapshot()) {
        glm::vec2 at = glm::vec2(cup->GetNode()->Position());
        // A listed cup may have been filled elsewhere since it was added.
        if (cup->isFull() || at.x > own.x) continue;  // it pours to its left only
        float tempDis = glm::distance(own, at);
        if (!nearest || tempDis < minDis) {
            nearest = cup;
            minDis = tempDis;
        }
    }
    targetAngle = nearest ? POUR_ANGLE : 0;
    return nearest;
}

void KettleItem::Tilt(float dt) {
    // Leaves the rotation alone while another turn of the item is playing.
    if (rotateAnimType != RotateAnimType::Static) return;
    GetNode()->SetLocalRotation(PourTilt::Step(GetNode()->LocalRotation(), targetAngle, dt));
}

void KettleItem::LateTick() {
    BaseItem::LateTick();
    float dt = engine::Time::Delta();
    Tilt(dt);
    if (!isDrag) return;
    targetItem.Reset(GetTargetItem());
    CupItem* cup = targetItem.Get();
    if (!cup) return;
    // Colour before level, so an empty cup takes the kettle's colour outright.
    cup->UpdateMixColor(itemData()->bodyColor);
    cup->AddFill(POUR_SPEED * dt);
    if (cup->isFull()) targetItems.Remove(cup);
}

void KettleItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    targetItems.clear();
    targetItem.Reset();
}
