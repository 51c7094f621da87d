/*
 * Finds the head in front of the bottle while it is dragged and blends that character's hair
 * towards the dye's colour. A new head records its starting colour and restarts the clock, and an
 * empty reach or TouchUp clears the target. Coming back to a head starts a fresh three seconds
 * from the shade it has by then.
 */
#include "kinds/unselected/salon/hair_dye_item.h"

#include "characters/character_item.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "items/parts/nozzle_reach.h"
#include "kinds/unselected/salon/head_in_front.h"

namespace {

constexpr glm::vec2 DYE_SIZE{3.0f, 0.86f};     // units: the reach of the drops in front of the nozzle
constexpr glm::vec2 DYE_OFFSET{-1.5f, 1.12f};  // from the bottle's foot to the middle of that reach

uint8_t Blend(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(engine::Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

void HairDyeItem::LateTick() {
    BaseItem::LateTick();
    if (isDrag) {
        engine::Collider* head = HeadInFront::Find(glm::vec2(GetNode()->Position()) + DYE_OFFSET, DYE_SIZE);
        if (head && head != targetObject.Get()) {
            targetObject.Reset(head);
            targetItem.Reset(HeadInFront::Owner(head));
            if (targetItem) originalColor = targetItem->GetHairColor();
            stayTime = 0;
        } else if (!head && targetObject) {
            ClearTarget();
        }
    }
    CharacterItem* dyed = targetItem.Get();
    // A finished head stays the target, so its clock does not restart until it leaves the reach or
    // another head takes its place.
    if (!dyed || stayTime > DYE_SECONDS || !itemData()) return;
    stayTime += engine::Time::Delta();
    float t = stayTime / DYE_SECONDS;
    const Color32& dye = itemData()->color;
    // Blends from the starting colour, not from the last shade, so the change is even: red going
    // from 200 to 50 is 125 after 1.5 seconds.
    newColor = {Blend(originalColor.r, dye.r, t), Blend(originalColor.g, dye.g, t), Blend(originalColor.b, dye.b, t),
                255};
    dyed->SetHairColor(newColor);
}

void HairDyeItem::PlayDragEffect(float z) {
    BaseItem::PlayDragEffect(z);
    if (itemData()) NozzleReach::TintPuffs(dragEfc.Get(), itemData()->color);
}

void HairDyeItem::ClearTarget() {
    targetObject.Reset();
    targetItem.Reset();
    stayTime = 0;
}

void HairDyeItem::TouchUp(TouchEventData& touch) {
    ClearTarget();
    BaseItem::TouchUp(touch);
}
