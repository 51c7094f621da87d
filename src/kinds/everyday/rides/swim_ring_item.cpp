/*
 * Admits only non-null items of the baby type that the base check also accepts.
 */
#include "kinds/everyday/rides/swim_ring_item.h"

#include "framework/consts/item_script_type_const.h"

bool SwimRingItem::CanPlaceItem(BaseItem* item) {
    return item && item->ScriptType() == ItemScriptTypeConst::BABY && BaseItem::CanPlaceItem(item);
}
