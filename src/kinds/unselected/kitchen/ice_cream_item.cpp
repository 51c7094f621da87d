/*
 * Hands the state, the shown part and the contact test to the shared filling. Unlike a popcorn
 * piece, the machine that fills the cone stays in the scene.
 */
#include "kinds/unselected/kitchen/ice_cream_item.h"

#include "framework/consts/item_type_const.h"

void IceCreamItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    filling.Init(*this, "IceCream");
}

void IceCreamItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    // FillerOf gives null for a cone that is full or carries something.
    if (filling.FillerOf(*this, collData, ItemTypeConst::ICE_CREAM_MACHINE)) SetState(State::Full);
}

bool IceCreamItem::CanPlaceItem(BaseItem* item) {
    return GetState() != State::Full && BaseItem::CanPlaceItem(item);
}

void IceCreamItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    filling.Pack(obj);
}
