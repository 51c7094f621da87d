/*
 * Finds the paint zone in front of the nozzle while the can is dragged and blends that zone's
 * colour towards the can's own. LateTick picks the target and counts the time spent on it, and
 * Paint turns that time into a colour which it hands to the car. The target, its starting colour
 * and the time belong together and are renewed together when the zone changes.
 */
#include "kinds/unselected/carwash/car_spray_item.h"

#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "items/parts/nozzle_reach.h"
#include "kinds/unselected/carwash/car_item.h"

namespace {

CarItem* ZoneOwner(const ItemComponentTrigger& trigger) {
    if (trigger.type != ItemComponentTrigger::Type::CarColor) return nullptr;
    auto* car = dynamic_cast<CarItem*>(trigger.owner.Get());
    return car && car->ScriptType() == ItemScriptTypeConst::CAR ? car : nullptr;
}

uint8_t Blend(uint8_t from, uint8_t to, float t) {
    // The cast drops the fraction: halfway from 0 to 255 gives 127.
    return static_cast<uint8_t>(engine::Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

engine::Collider* CarSprayItem::ZoneInFront() const {
    return NozzleReach::Nearest(glm::vec2(GetNode()->Position()) + NozzleReach::SPRAY_MIST_OFFSET,
                                NozzleReach::SPRAY_MIST_SIZE,
                                [](const ItemComponentTrigger& t) { return ZoneOwner(t) != nullptr; });
}

void CarSprayItem::LateTick() {
    BaseItem::LateTick();
    if (isDrag) {
        engine::Collider* zone = ZoneInFront();
        if (zone && zone != targetObject.Get()) {
            targetObject.Reset(zone);
            targetItem.Reset(ZoneOwner(*zone->GetNode()->GetComponent<ItemComponentTrigger>()));
            // Taken once per target, so each blend runs from a fixed colour. Coming back to a zone
            // starts a new three seconds from the shade it had reached.
            originalColor = targetItem->GetColor(zone->GetNode());
            stayTime = 0;
        } else if (!zone && targetObject) {
            targetObject.Reset();
            targetItem.Reset();
            stayTime = 0;
        }
    }
    CarItem* car = targetItem.Get();
    // The time is tested before it grows, so the frame that crosses three seconds still paints.
    if (!car || !targetObject || stayTime > PAINT_SECONDS) return;
    stayTime += engine::Time::Delta();
    Paint(car);
}

void CarSprayItem::Paint(CarItem* car) {
    Color32 paint = itemData() ? itemData()->color : Color32::White();
    float t = stayTime / PAINT_SECONDS;
    newColor.r = Blend(originalColor.r, paint.r, t);
    newColor.g = Blend(originalColor.g, paint.g, t);
    newColor.b = Blend(originalColor.b, paint.b, t);
    car->ChangeColor(targetObject->GetNode(), newColor);
}

void CarSprayItem::PlayDragEffect(float z) {
    BaseItem::PlayDragEffect(z);
    if (itemData()) NozzleReach::TintPuffs(dragEfc.Get(), itemData()->color);
}

void CarSprayItem::TouchUp(TouchEventData& touch) {
    targetObject.Reset();
    targetItem.Reset();
    stayTime = 0;
    BaseItem::TouchUp(touch);
}
