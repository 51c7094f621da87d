#include "kinds/unselected/kitchen/ice_cream_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_type_const.h"
#include "items/parts/needed_part.h"

void IceCreamItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The scoop starts hidden whatever the drawing shows, so that the look always follows the state.
    filling.Reset(NeededPart(*this, "IceCream"));
    if (engine::Node* scoop = filling.Get()) scoop->SetActive(false);
    SetState(Archive().state == static_cast<int>(State::Full) ? State::Full : State::Empty);
}

void IceCreamItem::SetState(State v) {
    if (v == state) return;
    state = v;
    if (engine::Node* scoop = filling.Get()) scoop->SetActive(state == State::Full);
}

void IceCreamItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* other = collData.item.Get();
    if (state != State::Empty || !ChildItems().empty() || !other || !other->itemData()) return;
    if (other->itemData()->type == ItemTypeConst::ICE_CREAM_MACHINE) SetState(State::Full);
}

bool IceCreamItem::CanPlaceItem(BaseItem* item) {
    return state != State::Full && BaseItem::CanPlaceItem(item);
}

void IceCreamItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    if (state != State::Empty) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
