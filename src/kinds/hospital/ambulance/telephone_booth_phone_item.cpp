/*
 * Times a call: TouchDown starts it, LateTick counts two seconds and then sends the registered
 * ambulance on its drive in, if there is one.
 */
#include "kinds/hospital/ambulance/telephone_booth_phone_item.h"

#include "engine/time.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_registry.h"
#include "kinds/hospital/ambulance/ambulance_item.h"

void TelephoneBoothPhoneItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    // Touching again during a call neither rings nor restarts the count.
    if (isCalling) return;
    isCalling = true;
    waitTimer = 0;
    // Named through BaseItem to get past this class's empty override.
    BaseItem::PlayClickSound();
}

void TelephoneBoothPhoneItem::LateTick() {
    if (!isCalling) return;
    waitTimer += engine::Time::Delta();
    if (waitTimer < CALL_SECONDS) return;
    isCalling = false;
    ItemRegistry* registry = ItemRegistry::Current();
    if (auto* vehicle =
            registry ? dynamic_cast<AmbulanceItem*>(registry->GetItemByScriptType(ItemScriptTypeConst::AMBULANCE))
                     : nullptr)
        vehicle->MoveToPoint1();
}
