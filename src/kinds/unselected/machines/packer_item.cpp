/*
 * Queues what is attached and, once an item has waited PACK_SECONDS, moves it from the packer into
 * a new box. AttachItem and ReleaseAttachItem keep the queue in step with what lies on the packer,
 * and LateTick advances it and hands ripe items to Pack.
 */
#include "kinds/unselected/machines/packer_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/trace.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"

namespace {

constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.1f, -0.0004f};

}  // namespace

bool PackerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (item && item->ScriptType() != ItemScriptTypeConst::PACKING_BOX) waitPackItems.Add(item);
    return BaseItem::AttachItem(item, depthType, type, updatePosition);
}

void PackerItem::ReleaseAttachItem(BaseItem* item) {
    waitPackItems.Remove(item);
    BaseItem::ReleaseAttachItem(item);
}

void PackerItem::LateTick() {
    const ItemData* config = itemData();
    if (!config->createIds || config->createIds->empty()) {
        Trace::LogError("打包机未配置包装盒物件" + Id(), GetNode());
        return;
    }
    waitPackItems.Tick(engine::Time::Delta(), PACK_SECONDS, [this](BaseItem* item) { Pack(item); });
}

void PackerItem::Pack(BaseItem* item) {
    glm::vec2 at(item->GetNode()->Position());
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* box =
        registry ? registry->CreateItem(MakerRule::PickId(*this, true), at, GameConst::LAYER_SCENE) : nullptr;
    // Without a box the item stays on the packer but leaves the queue, so it is not tried again
    // until it is attached anew.
    if (!box) return waitPackItems.Remove(item);
    // The packer lets go first, which also clears the queue entry, so the item never belongs to
    // packer and box together.
    ReleaseAttachItem(item);
    box->AttachItem(item, DepthType::Back, AttachType::Pack, false);
    box->DropDown(at, true);
    glm::vec3 puff = box->GetNode()->Position() + PUFF_OFFSET;
    ItemMaking::Pop(puff, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(puff, ItemMaking::SPARKLE_SECONDS);
}
