/*
 * Resolves another item lazily through the current registry and caches it in a handle. Naming a
 * partner either way clears the other name and the cached item, so `Get` never mixes two partners.
 */
#include "items/parts/partner_item.h"

#include "items/item_registry.h"

void PartnerItem::ById(std::string itemId) {
    id = std::move(itemId);
    scriptType = 0;
    item.Reset();
}

void PartnerItem::ByScriptType(int type) {
    id.clear();
    scriptType = type;
    item.Reset();
}

BaseItem* PartnerItem::Get() {
    // An item that is being destroyed counts as gone already, so the registry is asked again.
    if (item && !item->IsDestroying()) return item.Get();
    item.Reset();
    ItemRegistry* registry = ItemRegistry::Current();
    if (!registry) return nullptr;
    if (scriptType != 0)
        item.Reset(registry->GetItemByScriptType(scriptType));
    else if (!id.empty())
        item.Reset(registry->GetItemById(id));
    return item.Get();
}
