#include "kinds/unselected/kitchen/popcorn_cup_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_type_const.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/parts/needed_part.h"

void PopcornCupItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The filling starts hidden whatever the drawing shows, so that the look always follows the state.
    filling.Reset(NeededPart(*this, "Popcorn"));
    if (engine::Node* popcorn = filling.Get()) popcorn->SetActive(false);
    SetState(Archive().state == static_cast<int>(State::Full) ? State::Full : State::Empty);
}

void PopcornCupItem::SetState(State v) {
    if (v == state) return;
    state = v;
    if (engine::Node* popcorn = filling.Get()) popcorn->SetActive(state == State::Full);
}

void PopcornCupItem::OnItemTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemTriggerEnter(collData);
    BaseItem* other = collData.item.Get();
    if (state != State::Empty || !ChildItems().empty() || !other || !other->itemData()) return;
    if (other->itemData()->type != ItemTypeConst::POPCORN) return;
    GlobalEventSystem::Fire(BaseEvent(GameEvent::REMOVE_ITEM, EventValue(other->Index())));
    SetState(State::Full);
}

bool PopcornCupItem::CanPlaceItem(BaseItem* item) {
    return state != State::Full && BaseItem::CanPlaceItem(item);
}

bool PopcornCupItem::CanEat() {
    return state == State::Full && BaseItem::CanEat();
}

void PopcornCupItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    if (state != State::Empty) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
