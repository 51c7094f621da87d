/*
 * Walks a burner's direct children and tests each against its record's canBurn flag, so the query
 * and the browning pick the same items and skip null ones.
 */
#include "kinds/unselected/kitchen/burning.h"

#include "data/item_data.h"
#include "items/base_item.h"

namespace Burning {

bool CanBurn(const BaseItem* item) {
    return item && item->itemData() && item->itemData()->canBurn;
}

bool HoldsBurnable(const BaseItem& burner) {
    for (BaseItem* child : burner.ChildItems())
        if (CanBurn(child)) return true;
    return false;
}

void BurnChildren(const BaseItem& burner, float seconds) {
    for (BaseItem* child : burner.ChildItems())
        if (CanBurn(child)) child->Burn(seconds);
}

}  // namespace Burning
