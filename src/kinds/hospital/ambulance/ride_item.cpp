#include "kinds/hospital/ambulance/ride_item.h"

#include "engine/node.h"
#include "engine/time.h"

void RideItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* m = model.Get()) {
        leftTyre.Reset(m->Find("LeftTyre"));
        rightTyre.Reset(m->Find("RightTyre"));
    }
}

void RideItem::LateTick() {
    BaseItem::LateTick();
    if (!isDrag) return;
    angle -= TYRE_TURN_SPEED * engine::Time::Delta();
    for (const auto& tyre : {leftTyre, rightTyre})
        if (engine::Node* t = tyre.Get()) t->SetLocalRotation(angle);
}
