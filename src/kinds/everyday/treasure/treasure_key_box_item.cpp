#include "kinds/everyday/treasure/treasure_key_box_item.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"
#include "kinds/everyday/treasure/treasure_key_item.h"

namespace {

constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 0.0f, -0.0004f};

}  // namespace

bool TreasureKeyBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    if (auto* board = dynamic_cast<TreasureKeyItem*>(ParentItem())) board->CheckState();
    // A piece put back while the place is built is silent; only a child's own drop rings.
    if (!updatePosition) {
        AudioManager::Instance().PlaySound(AudioConst::EMBED);
        AudioManager::Instance().PlaySound(AudioConst::BLINK);
        ItemMaking::Sparkle(item->GetNode()->Position() + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
    }
    return true;
}
