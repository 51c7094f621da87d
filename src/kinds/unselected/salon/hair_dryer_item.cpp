#include "kinds/unselected/salon/hair_dryer_item.h"

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "kinds/unselected/salon/head_in_front.h"

namespace {

constexpr glm::vec2 BLOW_SIZE{3.0f, 0.5f};      // units: the reach of the air in front of the nozzle
constexpr glm::vec2 BLOW_OFFSET{-1.6f, 0.96f};  // from the dryer's foot to the middle of that reach

}  // namespace

void HairDryerItem::LateTick() {
    BaseItem::LateTick();
    if (!isDrag) return;
    engine::Collider* head = HeadInFront::Find(glm::vec2(GetNode()->Position()) + BLOW_OFFSET, BLOW_SIZE);
    if (head && head != targetObject.Get()) {
        StopTarget();
        targetObject.Reset(head);
        targetItem.Reset(HeadInFront::Owner(head));
        if (targetItem) targetItem->PlayBlowHairAnim();
    } else if (!head && targetObject) {
        StopTarget();
    }
}

void HairDryerItem::StopTarget() {
    if (targetItem) targetItem->StopBlowHairAnim();
    targetItem.Reset();
    targetObject.Reset();
}

void HairDryerItem::TouchUp(TouchEventData& touch) {
    StopTarget();
    BaseItem::TouchUp(touch);
}
