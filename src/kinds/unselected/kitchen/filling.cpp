/*
 * Keeps the full or empty state and the shown part in step through Set, and leaves it to the
 * holder to decide when contact fills it.
 */
#include "kinds/unselected/kitchen/filling.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "items/base_item.h"
#include "items/collider_data.h"
#include "items/parts/needed_part.h"

void Filling::Init(BaseItem& holder, const char* part) {
    look.Reset(NeededPart(holder, part));
    if (engine::Node* shown = look.Get()) shown->SetActive(false);
    // Set ignores an unchanged value, so the part is hidden by hand first, and starting from Empty
    // lets a stored Full pass through and show it.
    state = State::Empty;
    Set(holder.Archive().state == static_cast<int>(State::Full) ? State::Full : State::Empty);
}

void Filling::Set(State value) {
    if (value == state) return;
    state = value;
    if (engine::Node* shown = look.Get()) shown->SetActive(state == State::Full);
}

BaseItem* Filling::FillerOf(const BaseItem& holder, const ColliderData& contact, int type) const {
    BaseItem* other = contact.item.Get();
    if (state != State::Empty || !holder.ChildItems().empty() || !other || !other->itemData()) return nullptr;
    return other->itemData()->type == type ? other : nullptr;
}

void Filling::Pack(ArchiveObject& obj) const {
    // Init reads any value but Full as empty, so an empty holder needs no entry.
    if (state != State::Empty) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
