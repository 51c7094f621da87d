/*
 * Pours liquid from a carried tube into another one it touches. Trigger events keep the list of
 * candidates and set targetAngle; LatedUpdateFill then eases the tilt, picks the nearest candidate
 * again each frame and moves the liquid.
 */
#include "kinds/hospital/lab/test_tube_item.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "items/parts/pour_tilt.h"

void TestTubeItem::OnItemTriggerEnter(const ColliderData& collData) {
    CupItem::OnItemTriggerEnter(collData);
    auto* other = dynamic_cast<TestTubeItem*>(collData.item.Get());
    // A full tube can take nothing and an empty one has nothing to give, so neither pairing starts
    // a tilt.
    if (!other || other == this || other->isFull() || fillAmount <= 0) return;
    targetAngle = POUR_ANGLE;
    if (!targetItems.Contains(other)) targetItems.Add(other);
}

void TestTubeItem::OnItemTriggerExit(const ColliderData& collData) {
    CupItem::OnItemTriggerExit(collData);
    RemoveTarget(collData.item.Get());
}

void TestTubeItem::RemoveTarget(BaseItem* item) {
    auto* tube = dynamic_cast<TestTubeItem*>(item);
    if (!tube) return;
    targetItems.Remove(tube);
    // The tube stays tilted as long as another candidate is still in contact.
    if (targetItems.empty()) targetAngle = 0;
}

TestTubeItem* TestTubeItem::GetTargetItem() {
    glm::vec2 own(GetNode()->Position());
    TestTubeItem* nearest = nullptr;
    float minDis = 0;
    for (TestTubeItem* tube : targetItems.Snapshot()) {
        glm::vec2 at(tube->GetNode()->Position());
        // With this tube at x 2, one at x 3 is passed over even if it is nearer than one at x 1.
        if (at.x > own.x) continue;  // it pours to its left only
        float tempDis = glm::distance(own, at);
        if (!nearest || tempDis < minDis) {
            nearest = tube;
            minDis = tempDis;
        }
    }
    return nearest;
}

void TestTubeItem::Tilt(float dt) {
    // A running rotate animation sets the same rotation, so the tilt waits for it to end.
    if (rotateAnimType != RotateAnimType::Static) return;
    GetNode()->SetLocalRotation(PourTilt::Step(GetNode()->LocalRotation(), targetAngle, dt));
}

void TestTubeItem::LatedUpdateFill() {
    float dt = engine::Time::Delta();
    Tilt(dt);
    targetItem.Reset(fillAmount > 0 ? GetTargetItem() : nullptr);
    TestTubeItem* target = targetItem.Get();
    if (!target) {
        CupItem::LatedUpdateFill();
        return;
    }
    // One for one: what leaves this tube is what the other takes.
    float poured = std::min({POUR_SPEED * dt, fillAmount, 1 - target->FillAmount()});
    target->UpdateMixColor(LiquidColor());
    // Both sides move by the same amount, capped by what is left here and by the room there: with
    // 0.005 left, a step of 0.01 shrinks to 0.005.
    MinusFill(poured);
    target->AddFill(poured);
    // A filled tube may still be touching, so it is dropped here without waiting for the exit
    // event.
    if (target->isFull()) RemoveTarget(target);
    if (fillAmount <= 0) {
        SetFillAmount(0);
        targetAngle = 0;
    }
}

void TestTubeItem::TouchUp(TouchEventData& touch) {
    CupItem::TouchUp(touch);
    targetItems.clear();
    targetItem.Reset();
}
