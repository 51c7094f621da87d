/*
 * Keeps three things in step on each state change: the field, the archive record and whether the
 * contents can be reached.
 */
#include "kinds/unselected/kitchen/cat_machine_box_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "framework/consts/attribute_name.h"
#include "items/parts/locked_contents.h"

void CatMachineBoxItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Any stored value but 1 reads as shut. SetState has no early return, so even the default
    // Close is applied to the contents.
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void CatMachineBoxItem::SetState(State val) {
    state = val;
    Archive().state = static_cast<int>(val);
    SetContentsReachable(*this, val == State::Open);
}

bool CatMachineBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // SetState covers only what lies inside at that moment, so a later arrival gets the current
    // lock here.
    LockArrival(*item, state == State::Open);
    return true;
}

void CatMachineBoxItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
