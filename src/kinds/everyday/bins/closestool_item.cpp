/*
 * Adds a lid to the bin it derives from. `SetState` is the one place where the lid changes, and it
 * carries the change to the record, the looks and the collider. Taps and loading both go through
 * it, and `CanDestroyItem` reads the result.
 */
#include "kinds/everyday/bins/closestool_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

void ClosestoolItem::Init(std::shared_ptr<ItemArchiveData> data) {
    TrashcanItem::Init(std::move(data));
    looks.Find(model.Get());
    // This comes after the base's start and `looks.Find`, since `SetState` needs the record and
    // the looks. A saved value other than Open is taken as Close.
    if (archiveData) SetState(archiveData->state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

// The lid is the whole tap: no click sound of the base.
void ClosestoolItem::QuicklyTouch(TouchEventData&) {
    SetState(state == State::Open ? State::Close : State::Open);
    AudioManager::Instance().PlaySound(AudioConst::CLOSESTOOL_OPEN_CLOSE);
}

bool ClosestoolItem::CanDestroyItem(BaseItem* item) {
    return state == State::Open && TrashcanItem::CanDestroyItem(item);
}

void ClosestoolItem::PackData(ArchiveObject& obj) {
    TrashcanItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}

void ClosestoolItem::ShowSquash(glm::vec2 scale) {
    if (model) model->SetLocalScale(scale);
}

void ClosestoolItem::SetState(State val) {
    // The starting state is Close, so loading a closed lid ends here and leaves the model as the
    // template draws it.
    if (val == state) return;
    state = val;
    if (archiveData) archiveData->state = static_cast<int>(state);
    // The state is already stored by now: a model lacking either look still opens and shuts, only
    // without a visible change or a new collider box.
    if (!looks.HasBoth()) return;
    bool open = state == State::Open;
    looks.Show(open);
    looks.ShapeCollider(open, coll.Get());
}
