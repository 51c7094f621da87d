#include "kinds/hospital/lab/medicine_packer_item.h"

#include <algorithm>

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/item_type_const.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"

namespace {

constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.1f, -0.0004f};

}  // namespace

bool MedicinePackerItem::IsContainsItem(const BaseItem* item) const {
    return std::any_of(waitPackItems.begin(), waitPackItems.end(),
                       [item](const WaitPackItem& waiting) { return waiting.item.Get() == item; });
}

bool MedicinePackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    const ItemData* config = item ? item->itemData() : nullptr;
    if (config && config->type == ItemTypeConst::PILL && config->createIds && !config->createIds->empty() &&
        !IsContainsItem(item))
        waitPackItems.push_back({engine::Handle<BaseItem>(item), 0.0f});
    return BaseItem::AttachItem(item, depthType, type, updatePosition);
}

void MedicinePackerItem::ReleaseAttachItem(BaseItem* item) {
    auto waiting = std::find_if(waitPackItems.begin(), waitPackItems.end(),
                                [item](const WaitPackItem& w) { return w.item.Get() == item; });
    if (waiting != waitPackItems.end()) waitPackItems.erase(waiting);
    BaseItem::ReleaseAttachItem(item);
}

void MedicinePackerItem::LateTick() {
    float dt = engine::Time::Delta();
    for (size_t i = waitPackItems.size(); i-- > 0;) {
        if (i >= waitPackItems.size()) continue;  // packing an earlier one took more than one record away
        WaitPackItem& waiting = waitPackItems[i];
        waiting.time += dt;
        if (waiting.time <= PACK_SECONDS) continue;
        BaseItem* pill = waiting.item.Get();
        if (!pill || pill->IsDestroying() || pill->GetAttachType() == AttachType::Pack) {
            waitPackItems.erase(waitPackItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Pack(pill);
    }
}

// The box comes out of the slot and drops in front of the packer, where the model has them; else where the pill lay.
void MedicinePackerItem::Pack(BaseItem* pill) {
    glm::vec2 at(pill->GetNode()->Position());
    engine::Node* slot = model ? model->Find("CreatePoint") : nullptr;
    engine::Node* front = model ? model->Find("CheckPoint") : nullptr;
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* box = registry ? registry->CreateItem(pill->itemData()->createIds->front(),
                                                    slot ? glm::vec2(slot->Position()) : at, 0)
                             : nullptr;
    if (!box) {
        auto waiting = std::find_if(waitPackItems.begin(), waitPackItems.end(),
                                    [pill](const WaitPackItem& w) { return w.item.Get() == pill; });
        if (waiting != waitPackItems.end()) waitPackItems.erase(waiting);
        return;
    }
    ReleaseAttachItem(pill);
    box->AttachItem(pill, DepthType::Back, AttachType::Pack, false);
    box->DropDown(front ? glm::vec2(front->Position()) : at, true);
    glm::vec3 puff = box->GetNode()->Position() + PUFF_OFFSET;
    ItemMaking::Pop(puff, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(puff, ItemMaking::SPARKLE_SECONDS);
}
