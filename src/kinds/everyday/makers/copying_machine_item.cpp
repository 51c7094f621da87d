/*
 * Makes a new item with the id of the first copyable item lying on the machine. A tap is sorted
 * into three outcomes: a copy, a buzz, or nothing when it misses the button. The error light
 * follows the number of copies and is refreshed on reset and when a copy is added or removed.
 */
#include "kinds/everyday/makers/copying_machine_item.h"

#include <algorithm>

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "items/touch_event_data.h"

namespace {

constexpr float BELOW_MACHINE = 0.00001f;  // units under the machine's foot where a copy lands, clear of its platform
constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.5f, -0.0004f};

}  // namespace

void CopyingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    btnConfirm.Find(model.Get(), "BtnConfirm");
}

void CopyingMachineItem::ResetState() {
    BaseItem::ResetState();
    CheckState();
}

void CopyingMachineItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    std::vector<BaseItem*> held = ChildItems();
    // At the limit or with nothing on the machine, a tap anywhere buzzes; the button position
    // matters only past this test.
    if (!AtLimit() && !held.empty()) {
        if (!btnConfirm.IsPressedAt(touch.curPos)) return;
        // If nothing held is on the list of ids, the press falls through to the buzz at the end.
        auto original = std::find_if(held.begin(), held.end(), [this](const BaseItem* item) { return CanCopy(item); });
        if (original != held.end()) {
            BaseItem* copy = ItemMaking::Make(*this, (*original)->Id(), ItemMaking::CreatePoint(*this));
            if (copy) {
                copy->DropDown(glm::vec2(copy->GetNode()->Position().x, GetNode()->Position().y - BELOW_MACHINE),
                               false);
                AudioManager::Instance().PlaySound(AudioConst::TAKE_PHOTO);
                ItemMaking::Puff(copy->GetNode()->Position() + PUFF_OFFSET, ItemMaking::LONG_PUFF_SECONDS);
            }
            return;
        }
    }
    AudioManager::Instance().PlaySound(AudioConst::ERROR);
}

void CopyingMachineItem::AddCreateItem(BaseItem* item) {
    BaseItem::AddCreateItem(item);
    CheckState();
}

// The base call comes first, so that the light is judged after the removal has been handled.
void CopyingMachineItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    CheckState();
}

void CopyingMachineItem::CheckState() {
    if (engine::Node* error = model ? model->Find("Error") : nullptr) error->SetActive(AtLimit());
}

// A missing item, configuration or id list counts as not copyable.
bool CopyingMachineItem::CanCopy(const BaseItem* item) const {
    const ItemData* config = itemData();
    if (!item || !config || !config->createIds) return false;
    const auto& ids = *config->createIds;
    return std::find(ids.begin(), ids.end(), item->Id()) != ids.end();
}

bool CopyingMachineItem::AtLimit() const {
    // With a createAmount of 3, two copies leave room and three or more do not.
    return MakerRule::MadeCount(*this) >= itemData()->createAmount;
}
