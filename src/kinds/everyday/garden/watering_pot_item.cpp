/*
 * Runs the watering while the can is held. The touch events switch the pouring effect and clear
 * the target on release, while the per-frame tick looks for a growable plant under the spout and
 * counts the time spent on it. A change of holder restarts the count, so seconds gathered over one
 * plant never help another.
 */
#include "kinds/everyday/garden/watering_pot_item.h"

#include <glm/vec2.hpp>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/time.h"
#include "framework/consts/layer_const.h"
#include "kinds/everyday/garden/flowerpot_item.h"
#include "kinds/everyday/garden/mound_item.h"

namespace {

// The water's reach under the spout, from the can's foot, units.
constexpr glm::vec2 REACH_OFFSET{-0.666f, -0.331f};
constexpr glm::vec2 REACH_SIZE{0.644f, 1.387f};

// Matches part of the name, so a node name with something before or after the model name still
// counts.
bool Holds(const std::string& name, const char* model) {
    return name.find(model) != std::string::npos;
}

bool CanGrow(BaseItem* item) {
    if (auto* pot = dynamic_cast<FlowerpotItem*>(item)) return pot->CanGrowUp();
    if (auto* mound = dynamic_cast<MoundItem*>(item)) return mound->CanGrowUp();
    return false;
}

}  // namespace

void WateringPotItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    ShowWater(true);
}

// Clearing the target here makes the next hold start from zero seconds, even over the same plant.
void WateringPotItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    ShowWater(false);
    ResetTarget();
}

void WateringPotItem::ShowWater(bool val) {
    if (engine::Node* water = model ? model->Find("DragEfc") : nullptr) water->SetActive(val);
}

void WateringPotItem::ResetTarget() {
    targetObject.Reset();
    targetItem.Reset();
    stayTimer = 0;
}

// The first hit that qualifies wins, so the order of the overlap result decides between
// neighbours. With the can at (5, 2) the box is centred on (4.334, 1.669).
engine::Collider* WateringPotItem::FindTarget() const {
    glm::vec2 centre = glm::vec2(GetNode()->Position()) + REACH_OFFSET;
    for (engine::Collider* hit :
         engine::PhysicsWorld::OverlapBox(centre, REACH_SIZE, 0, engine::LayerBit(LayerConst::ITEM))) {
        engine::Node* object = hit->GetNode() ? hit->GetNode()->Parent() : nullptr;
        if (!object || !(Holds(object->Name(), "Flowerpot") || Holds(object->Name(), "Mound"))) continue;
        if (CanGrow(object->GetComponent<BaseItem>())) return hit;
    }
    return nullptr;
}

void WateringPotItem::LateTick() {
    BaseItem::LateTick();
    if (!isDrag) return;
    engine::Collider* hit = FindTarget();
    if (hit && hit != targetObject.Get()) {
        targetObject = hit;
        targetItem = hit->GetNode()->Parent()->GetComponent<BaseItem>();
        stayTimer = 0;
    } else if (!hit && targetObject) {
        ResetTarget();
    }
    if (!targetItem || stayTimer >= TIME_SUM) return;
    stayTimer += engine::Time::Delta();
    if (stayTimer < TIME_SUM) return;
    // Time beyond the mark is dropped: at 1.99 s a frame of 0.02 s gives 2.01, the plant grows and
    // the count restarts at 0.
    stayTimer = 0;
    if (auto* pot = dynamic_cast<FlowerpotItem*>(targetItem.Get()))
        pot->GrowUp();
    else if (auto* mound = dynamic_cast<MoundItem*>(targetItem.Get()))
        mound->GrowUp();
}
