/*
 * Replaces the tapped capsule with the first item id in its configuration, then drops that item
 * where the capsule was and plays the puff and sparkle there.
 */
#include "kinds/unselected/machines/gashapon_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/util/trace.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"

namespace {

constexpr double ICON_Z = 0.00001;
constexpr glm::vec3 POP_OFFSET{0.0f, 0.0f, -0.0004f};

}  // namespace

void GashaponItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* icon = model ? model->Find("Icon") : nullptr) icon->SetLocalZ(ICON_Z);
}

void GashaponItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    const ItemData* config = itemData();
    // This guards the front() call below. Only the first id is ever used, so further ids in the
    // list have no effect here.
    if (!config->createIds || config->createIds->empty()) {
        Trace::LogError("物件" + Id() + "未配置创建物件对象", GetNode());
        return;
    }
    ItemRegistry* registry = ItemRegistry::Current();
    // The position is copied now because the node belongs to the capsule, which ChangeItem does
    // away with.
    glm::vec2 at(GetNode()->Position());
    // The capsule is gone once it is changed: nothing of it is used afterwards.
    BaseItem* toy = registry ? registry->ChangeItem(this, config->createIds->front()) : nullptr;
    if (!toy) return;
    toy->DropDown(at, true);
    glm::vec3 pop = toy->GetNode()->Position() + POP_OFFSET;
    ItemMaking::Pop(pop, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(pop, ItemMaking::SPARKLE_SECONDS);
}
