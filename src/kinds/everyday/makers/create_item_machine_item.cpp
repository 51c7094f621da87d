/*
 * Refills the stand whenever it may have become empty or a product has gone. All paths meet in
 * CreateItem, which checks both conditions itself, so asking twice does no harm.
 */
#include "kinds/everyday/makers/create_item_machine_item.h"

#include "engine/node.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"

void CreateItemMachineItem::LateTick() {
    BaseItem::LateTick();
    if (!remakePending) return;
    remakePending = false;
    CreateItem();
}

void CreateItemMachineItem::ResetState() {
    BaseItem::ResetState();
    CreateItem();
}

void CreateItemMachineItem::ReleaseAttachItem(BaseItem* item) {
    // Read before the base call, which detaches the item and may clear its parent.
    bool wasOnStand = item && item->ParentItem() == this;
    BaseItem::ReleaseAttachItem(item);
    if (!wasOnStand) return;
    ItemRegistry* registry = ItemRegistry::Current();
    // A product still registered was just taken away, so the next can be made now; otherwise the
    // tick makes it.
    bool stays = registry && registry->GetItem(item->Index()) == item;
    if (stays)
        CreateItem();
    else
        remakePending = true;
}

void CreateItemMachineItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    CreateItem();
}

void CreateItemMachineItem::CreateItem() {
    // One product at a time: an occupied stand is left alone even when more may be made.
    if (!childItems.empty() || !MakerRule::CanMake(*this)) return;
    BaseItem* made = ItemMaking::Make(*this, MakerRule::PickId(*this, false), ItemMaking::CreatePoint(*this));
    if (!made) return;
    AttachItem(made, DepthType::Back, AttachType::Place, false);
    if (made->Depth()) made->Depth()->SortBaseNode();
}
