#include "kinds/unselected/carwash/car_spray_item.h"

#include <algorithm>
#include <vector>

#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "engine/time.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/layer_const.h"
#include "items/item_component_trigger.h"
#include "kinds/unselected/carwash/car_item.h"

namespace {

constexpr glm::vec2 MIST_SIZE{3.0f, 0.8f};      // units: the reach of the paint in front of the nozzle
constexpr glm::vec2 MIST_OFFSET{-1.5f, 1.17f};  // from the can's foot to the middle of the paint

CarItem* ZoneOwner(const engine::Collider* collider) {
    const ItemComponentTrigger* trigger =
        collider && collider->GetNode() ? collider->GetNode()->GetComponent<ItemComponentTrigger>() : nullptr;
    if (!trigger || trigger->type != ItemComponentTrigger::Type::CarColor) return nullptr;
    auto* car = dynamic_cast<CarItem*>(trigger->owner.Get());
    return car && car->ScriptType() == ItemScriptTypeConst::CAR ? car : nullptr;
}

uint8_t Blend(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(engine::Lerp(static_cast<float>(from), static_cast<float>(to), t));
}

}  // namespace

engine::Collider* CarSprayItem::ZoneInFront() const {
    glm::vec2 centre = glm::vec2(GetNode()->Position()) + MIST_OFFSET;
    std::vector<engine::Collider*> hits =
        engine::PhysicsWorld::OverlapBox(centre, MIST_SIZE, 0.0f, engine::LayerBit(LayerConst::ITEM_COMPONENT));
    // Nearest first; of equal depth the one found first.
    std::stable_sort(hits.begin(), hits.end(), [](const engine::Collider* a, const engine::Collider* b) {
        return a->GetNode()->WorldZ() < b->GetNode()->WorldZ();
    });
    for (engine::Collider* hit : hits)
        if (ZoneOwner(hit)) return hit;
    return nullptr;
}

void CarSprayItem::LateTick() {
    BaseItem::LateTick();
    if (isDrag) {
        engine::Collider* zone = ZoneInFront();
        if (zone && zone != targetObject.Get()) {
            targetObject.Reset(zone);
            targetItem.Reset(ZoneOwner(zone));
            originalColor = targetItem->GetColor(zone->GetNode());
            stayTime = 0;
        } else if (!zone && targetObject) {
            targetObject.Reset();
            targetItem.Reset();
            stayTime = 0;
        }
    }
    CarItem* car = targetItem.Get();
    if (!car || !targetObject || stayTime > PAINT_SECONDS) return;
    stayTime += engine::Time::Delta();
    Paint(car);
}

void CarSprayItem::Paint(CarItem* car) {
    Color32 paint = itemData() ? itemData()->color : Color32{255, 255, 255, 255};
    float t = stayTime / PAINT_SECONDS;
    newColor.r = Blend(originalColor.r, paint.r, t);
    newColor.g = Blend(originalColor.g, paint.g, t);
    newColor.b = Blend(originalColor.b, paint.b, t);
    car->ChangeColor(targetObject->GetNode(), newColor);
}

void CarSprayItem::PlayDragEffect(float z) {
    BaseItem::PlayDragEffect(z);
    if (!dragEfc || !itemData()) return;
    const Color32& paint = itemData()->color;
    engine::Color colour = engine::Color::FromBytes(paint.r, paint.g, paint.b, paint.a);
    std::vector<engine::ParticleSystem*> emitters;
    dragEfc->GetComponentsInChildren(emitters, true);
    for (engine::ParticleSystem* emitter : emitters) {
        float t = engine::Random::Value();  // 0: the paint's colour, 1: white
        emitter->SetStartColor({engine::Lerp(colour.r, 1.0f, t), engine::Lerp(colour.g, 1.0f, t),
                                engine::Lerp(colour.b, 1.0f, t), engine::Lerp(colour.a, 1.0f, t)});
    }
}

void CarSprayItem::TouchUp(TouchEventData& touch) {
    targetObject.Reset();
    targetItem.Reset();
    stayTime = 0;
    BaseItem::TouchUp(touch);
}
