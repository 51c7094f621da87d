#include "kinds/hospital/lab/medicine_packer_item.h"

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
    return waitPackItems.Contains(item);
}

bool MedicinePackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    // Anything may lie here; only a pill that has come to lie here is waited for and packed.
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    const ItemData* config = item->itemData();
    if (config && config->type == ItemTypeConst::PILL && config->createIds && !config->createIds->empty())
        waitPackItems.Add(item);
    return true;
}

void MedicinePackerItem::ReleaseAttachItem(BaseItem* item) {
    waitPackItems.Remove(item);
    BaseItem::ReleaseAttachItem(item);
}

void MedicinePackerItem::LateTick() {
    waitPackItems.Tick(engine::Time::Delta(), PACK_SECONDS, [this](BaseItem* pill) { Pack(pill); });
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
    if (!box) return waitPackItems.Remove(pill);
    ReleaseAttachItem(pill);
    box->AttachItem(pill, DepthType::Back, AttachType::Pack, false);
    box->DropDown(front ? glm::vec2(front->Position()) : at, true);
    glm::vec3 puff = box->GetNode()->Position() + PUFF_OFFSET;
    ItemMaking::Pop(puff, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(puff, ItemMaking::SPARKLE_SECONDS);
}
