/*
 * Keeps the list of numbers in use and fills the empty slot with a ticket bearing the lowest one
 * free. CreateNumberCard adds to the list and RemoveCreateItem takes from it, while
 * ForgetLostCards compares it with the tickets that can still be found. A new ticket is tried for
 * after a reset, when one is taken from the slot, or in the next LateTick if the released one is
 * no longer registered. The list is saved with the machine and read back in Init, before
 * ResetState relies on it.
 */
#include "kinds/hospital/queue/queuing_machine_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/scene_model.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "kinds/hospital/queue/number_card_item.h"

namespace {

// Gives the first record with that index, or null; the list itself must hold no null records,
// since each one is read unchecked.
std::shared_ptr<ItemArchiveData> FindIndex(const ArchiveList& list, uint32_t index) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) { return record->index == index; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

void QueuingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    createNumList = Archive().intList;
}

void QueuingMachineItem::ResetState() {
    BaseItem::ResetState();
    // Freeing comes before printing: with all ten numbers listed and ticket 4 gone, 4 is erased
    // first and can then be printed at once.
    ForgetLostCards();
    CreateNumberCard();
}

void QueuingMachineItem::LateTick() {
    BaseItem::LateTick();
    if (!printPending) return;
    printPending = false;
    CreateNumberCard();
}

void QueuingMachineItem::CreateNumberCard() {
    // The size limit is 10 - 1 + 1 = 10. It also keeps the search below in range: with 1, 2 and 4
    // out it stops at 3.
    if (!childItems.empty() || createNumList.size() >= static_cast<size_t>(LAST_NUM) - FIRST_NUM + 1) return;
    if (!MakerRule::CanMake(*this)) return;
    int number = FIRST_NUM;
    while (std::find(createNumList.begin(), createNumList.end(), number) != createNumList.end()) ++number;
    BaseItem* card = ItemMaking::Make(*this, MakerRule::PickId(*this, false), ItemMaking::CreatePoint(*this));
    if (!card) return;
    // A number counts as used only once a real ticket carries it; a failed making returns above
    // and uses none.
    if (auto* ticket = dynamic_cast<NumberCardItem*>(card)) {
        ticket->InitNumber(number);
        createNumList.push_back(number);
    }
    AttachItem(card, DepthType::Front, AttachType::Place, false);
    if (card->Depth()) card->Depth()->SortBaseNode();
}

void QueuingMachineItem::ReleaseAttachItem(BaseItem* item) {
    // Asked before the base release, after which the parent link can no longer be relied on.
    bool wasInSlot = item && item->ParentItem() == this;
    BaseItem::ReleaseAttachItem(item);
    if (!wasInSlot) return;
    ItemRegistry* registry = ItemRegistry::Current();
    // The pointer is compared too, so another item under the same index does not pass for this
    // ticket.
    if (registry && registry->GetItem(item->Index()) == item)
        CreateNumberCard();
    else
        printPending = true;
}

void QueuingMachineItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    if (auto* ticket = dynamic_cast<NumberCardItem*>(item)) std::erase(createNumList, ticket->GetNum());
}

// Only removes, never adds: with 1, 2 and 3 listed and tickets found for 1 and 3, the list becomes
// 1, 3.
void QueuingMachineItem::ForgetLostCards() {
    std::vector<int> shown;
    for (uint32_t index : Archive().createIndexs)
        if (auto number = CardNumber(index)) shown.push_back(*number);
    std::erase_if(createNumList,
                  [&](int number) { return std::find(shown.begin(), shown.end(), number) == shown.end(); });
}

// A live item answers first, and one that is no ticket ends the search with nothing. Otherwise the
// maps are searched, then the shared stores, and the first record found gives its state, where a
// ticket packs its number.
std::optional<int> QueuingMachineItem::CardNumber(uint32_t index) const {
    if (ItemRegistry* registry = ItemRegistry::Current())
        if (BaseItem* live = registry->GetItem(index)) {
            auto* ticket = dynamic_cast<NumberCardItem*>(live);
            return ticket ? std::optional<int>(ticket->GetNum()) : std::nullopt;
        }
    const SceneModel& scene = SceneModel::Instance();
    std::shared_ptr<ItemArchiveData> stored;
    for (const auto& [mapId, list] : scene.mapsData)
        if (!stored && list) stored = FindIndex(*list, index);
    for (const ArchiveList* shared : {&scene.storageboxData, &scene.elevatorData, &scene.ambulanceData})
        if (!stored) stored = FindIndex(*shared, index);
    if (stored) return stored->state;
    return std::nullopt;
}

void QueuingMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetText(AttributeName::INT_LIST, PackIntList(createNumList));
}
