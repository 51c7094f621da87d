/*
 * Narrows the allowed platforms to two script types, refuses null, and leaves the final decision
 * to BaseItem.
 */
#include "kinds/hospital/ambulance/stretcher_item.h"

#include "framework/consts/item_script_type_const.h"

bool StretcherItem::CanPlaceOnPlatform(BaseItem* platform) {
    if (!platform) return false;
    int owner = platform->ScriptType();
    if (owner != ItemScriptTypeConst::AMBULANCE_CONTAINER && owner != ItemScriptTypeConst::ELEVATOR) return false;
    return BaseItem::CanPlaceOnPlatform(platform);
}
