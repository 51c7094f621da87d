/*
 * Makes products for the machine that is its parent and hides the slot's picture once its
 * allowance is used up. A tap goes to CreateItem, while AddCreateItem and RemoveCreateItem run
 * UpdateState again so that the picture follows the count.
 */
#include "kinds/everyday/shop/vending_machine_box_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "kinds/everyday/shop/vending_machine_item.h"

void VendingMachineBoxItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    UpdateState();
}

void VendingMachineBoxItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    CreateItem();
}

void VendingMachineBoxItem::AddCreateItem(BaseItem* item) {
    BaseItem::AddCreateItem(item);
    UpdateState();
}

void VendingMachineBoxItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    UpdateState();
}

void VendingMachineBoxItem::UpdateState() {
    const ItemData* config = itemData();
    // With a createAmount of 2 the picture is active at 0 or 1 made and inactive at 2.
    if (model && config) model->SetActive(MakerRule::MadeCount(*this) < config->createAmount);
}

void VendingMachineBoxItem::CreateItem() {
    auto* machine = dynamic_cast<VendingMachineItem*>(ParentItem());
    // Without a VendingMachineItem as parent there is no delivery point, so the tap makes nothing.
    if (!machine || !MakerRule::CanMake(*this)) return;
    glm::vec2 from = machine->GetCreatePosition();
    BaseItem* product = ItemMaking::Make(*this, MakerRule::PickId(*this, false), from);
    // Dropped free, so that the machine's tray below the delivery point can take it as it takes anything put there.
    if (product) product->DropDown(from, true);
}
