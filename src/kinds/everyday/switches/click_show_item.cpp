/*
 * Keeps one named node of the model active or inactive to match state. Init and taps both go
 * through the virtual SetState, so an override takes part in each; Part looks the node up by name
 * at every use.
 */
#include "kinds/everyday/switches/click_show_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"

void ClickShowItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The part starts hidden whatever the drawing shows, so that the look always follows the state.
    if (engine::Node* part = Part()) part->SetActive(false);
    SetState(Archive().state == static_cast<int>(State::Show) ? State::Show : State::Hide);
}

void ClickShowItem::SetState(State val) {
    // Restoring Hide stops here, since state begins as Hide; that is why Init must hide the part
    // itself.
    if (val == state) return;
    state = val;
    if (engine::Node* part = Part()) part->SetActive(state == State::Show);
}

void ClickShowItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Show ? State::Hide : State::Show);
}

void ClickShowItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}

engine::Node* ClickShowItem::Part() const {
    const std::string& name = itemData()->scriptParams;
    // An empty name gives null, and SetState then changes only the state.
    return model && !name.empty() ? model->Find(name) : nullptr;
}
