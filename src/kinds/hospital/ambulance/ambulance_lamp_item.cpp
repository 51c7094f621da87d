/*
 * Hands each tap to the partner found by script type, whose ChangeLampState flips lights and siren
 * together; without that partner, nothing is switched.
 */
#include "kinds/hospital/ambulance/ambulance_lamp_item.h"

#include "framework/consts/item_script_type_const.h"
#include "kinds/hospital/ambulance/ambulance_container_item.h"

void AmbulanceLampItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    ambulance.ByScriptType(ItemScriptTypeConst::AMBULANCE_CONTAINER);
}

void AmbulanceLampItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (auto* box = ambulance.As<AmbulanceContainerItem>()) box->ChangeLampState();
}
