/*
 * Fills on contact with popcorn through the shared filling, and uses the full state to refuse
 * further items and to allow eating.
 */
#include "kinds/unselected/kitchen/popcorn_cup_item.h"

#include "framework/consts/item_type_const.h"
#include "items/item_registry.h"

void PopcornCupItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    filling.Init(*this, "Popcorn");
}

void PopcornCupItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* piece = filling.FillerOf(*this, collData, ItemTypeConst::POPCORN);
    if (!piece) return;
    // The piece is used up only when it really fills the cup. The cup is full from then on, so a
    // second piece gets null from FillerOf and stays.
    ItemRegistry::RequestRemoval(piece->Index());
    SetState(State::Full);
}

bool PopcornCupItem::CanPlaceItem(BaseItem* item) {
    return GetState() != State::Full && BaseItem::CanPlaceItem(item);
}

bool PopcornCupItem::CanEat() {
    return GetState() == State::Full && BaseItem::CanEat();
}

void PopcornCupItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    filling.Pack(obj);
}
