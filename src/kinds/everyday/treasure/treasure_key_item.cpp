/*
 * Opens the chest once no slot is empty. TreasureKeyBoxItem calls CheckState after each successful
 * attach, so the last piece sets it off; if no chest is found by script type, nothing happens.
 */
#include "kinds/everyday/treasure/treasure_key_item.h"

#include <algorithm>

#include "framework/consts/item_script_type_const.h"
#include "items/item_registry.h"
#include "kinds/everyday/treasure/treasure_item.h"

void TreasureKeyItem::CheckState() {
    std::vector<BaseItem*> slots = ChildItems();
    if (std::any_of(slots.begin(), slots.end(), [](const BaseItem* slot) { return slot->ChildItems().empty(); }))
        return;
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* found = registry ? registry->GetItemByScriptType(ItemScriptTypeConst::TREASURE) : nullptr;
    if (auto* chest = dynamic_cast<TreasureItem*>(found)) chest->OpenStatue();
}
