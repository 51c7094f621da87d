/*
 * Runs a bin whose lid toggles on each tap and gates what it accepts. `SetState` keeps the lid,
 * the record and the looks in step, and `CanDestroyItem` combines the lid's state with the mouth's
 * test of where the item comes from. Unlike the looks, the item's collider stays the same for both
 * states.
 */
#include "kinds/everyday/bins/trashcan_b_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"

namespace {

constexpr size_t LID_SOUNDS = 2;  // opening, closing

}  // namespace

void TrashcanBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    destroyPoint.Find(model.Get());
    looks.Find(model.Get());
    // The looks must have been found before this, or a bin saved as open would keep its closed
    // look.
    if (archiveData) SetState(archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void TrashcanBItem::QuicklyTouch(TouchEventData& touch) {
    // The base's step stays ahead of the toggle, so a click sound chosen during it still sees the
    // lid as it was before the tap.
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Open ? State::Close : State::Open);
}

void TrashcanBItem::PlayQuicklyClickSound() {
    const ItemData* config = itemData();
    // Only a list of exactly two sounds is read as a lid pair; a missing configuration or another
    // count falls back to the base's choice.
    if (!config || !config->quicklyClickSound || config->quicklyClickSound->size() != LID_SOUNDS) {
        BaseItem::PlayQuicklyClickSound();
        return;
    }
    // The index follows the state before the toggle: a closed lid is about to open and takes sound
    // 0, an open one takes sound 1.
    AudioManager::Instance().PlaySound((*config->quicklyClickSound)[state == State::Close ? 0 : 1]);
}

bool TrashcanBItem::CanDestroyItem(BaseItem* item) {
    return state == State::Open && destroyPoint.ComesFromAbove(item);
}

engine::Node* TrashcanBItem::GetDestroyPoint() {
    engine::Node* mouth = destroyPoint.Point();
    // A model without a mouth node falls back to the base's point.
    return mouth ? mouth : BaseItem::GetDestroyPoint();
}

void TrashcanBItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}

void TrashcanBItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (archiveData) archiveData->state = static_cast<int>(state);
    looks.Show(state == State::Open);
}
