/*
 * Drops a new tissue on a tap while the maker rule allows it, and otherwise ignores the tap
 * without a sound. The tissue on top is refreshed on loading, after a tissue is made and after one
 * is removed.
 */
#include "kinds/everyday/makers/tissue_box_b_item.h"

#include "engine/node.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"

namespace {

constexpr glm::vec3 POP_OFFSET{0.0f, 0.4f, -0.001f};

}  // namespace

void TissueBoxBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (model) tissue.Reset(model->Find("Tissue"));
    CheckState();
}

void TissueBoxBItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!MakerRule::CanMake(*this)) return;
    glm::vec2 from = ItemMaking::CreatePoint(*this);
    BaseItem* made = ItemMaking::Make(*this, MakerRule::PickId(*this, true), from);
    if (!made) return;
    made->DropDown(from, true);
    // Comes after the making, so that the last allowed tissue hides the one on top.
    CheckState();
    ItemMaking::Pop(made->GetNode()->Position() + POP_OFFSET, ItemMaking::LONG_PUFF_SECONDS);
}

void TissueBoxBItem::RemoveCreateItem(BaseItem* item) {
    BaseItem::RemoveCreateItem(item);
    CheckState();
}

void TissueBoxBItem::CheckState() {
    const ItemData* config = itemData();
    // With a createAmount of 5 it shows at four made and hides at five.
    if (tissue && config) tissue->SetActive(MakerRule::MadeCount(*this) < config->createAmount);
}
