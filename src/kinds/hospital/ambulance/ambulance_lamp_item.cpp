#include "kinds/hospital/ambulance/ambulance_lamp_item.h"

#include "framework/consts/item_script_type_const.h"
#include "items/item_registry.h"
#include "kinds/hospital/ambulance/ambulance_container_item.h"

void AmbulanceLampItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!ambulance)
        if (ItemRegistry* registry = ItemRegistry::Current())
            ambulance.Reset(dynamic_cast<AmbulanceContainerItem*>(
                registry->GetItemByScriptType(ItemScriptTypeConst::AMBULANCE_CONTAINER)));
    if (AmbulanceContainerItem* box = ambulance.Get()) box->ChangeLampState();
}
