/*
 * Turns away items whose id differs from this item's own scriptParams.
 */
#include "kinds/unselected/small/id_platform_item.h"

#include "data/item_data.h"

bool IDPlatformItem::CanPlaceItem(BaseItem* item) {
    if (!item || !itemData() || item->Id() != itemData()->scriptParams) return false;
    return BaseItem::CanPlaceItem(item);
}
