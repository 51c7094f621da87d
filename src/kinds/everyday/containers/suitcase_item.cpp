/*
 * Turns each tap into a change of state that SetState carries out in one place: looks, front mask,
 * platforms, touch box, reach of the contents and the stored state all change together. Init
 * replays the stored state through it, ResetState applies the reach again, and AttachItem gives a
 * newcomer the same reach as what already lies inside.
 */
#include "kinds/everyday/containers/suitcase_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "items/parts/box_shape.h"
#include "items/parts/locked_contents.h"

void SuitcaseItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* m = model.Get()) {
        openLook.Reset(m->Find("Open"));
        closeLook.Reset(m->Find("Close"));
        closeColl.Reset(FindShape(m, "CloseColl"));
    }
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void SuitcaseItem::ResetState() {
    BaseItem::ResetState();
    SetContentsReachable(*this, state == State::Open);
}

void SuitcaseItem::SetState(State val) {
    // The early return matters because SwapBoxShape exchanges two shapes: a repeated call with the
    // same state would swap them back and leave an open case with its shut touch box.
    if (val == state) return;
    state = val;
    Archive().state = static_cast<int>(val);
    bool isOpen = val == State::Open;
    if (engine::Node* look = openLook.Get()) look->SetActive(isOpen);
    if (engine::Node* front = frontMask.Get()) front->SetActive(isOpen);
    if (engine::Node* look = closeLook.Get()) look->SetActive(!isOpen);
    for (const auto& platform : platforms)
        if (platform) platform->SetActive(isOpen);
    SwapBoxShape(closeColl.Get(), coll.Get());
    SetContentsReachable(*this, isOpen);
}

bool SuitcaseItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // Locked or reachable by the state at this moment; later changes go through SetState.
    LockArrival(*item, state == State::Open);
    return true;
}

void SuitcaseItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Open ? State::Close : State::Open);
}

void SuitcaseItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
