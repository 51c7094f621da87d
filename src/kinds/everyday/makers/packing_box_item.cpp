/*
 * Hides items as they are packed and shows them again as they are released. Opening the box runs
 * that same release for its contents, then asks for the box's removal and plays the effects at the
 * place noted beforehand.
 */
#include "kinds/everyday/makers/packing_box_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"

namespace {

constexpr glm::vec3 OPENING_OFFSET{0.0f, 0.0f, -0.0004f};

}  // namespace

void PackingBoxItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    glm::vec3 at = GetNode()->Position();
    // A list of its own, so that releasing items does not disturb the walk. It is walked
    // backwards, the last child first.
    std::vector<BaseItem*> contents = ChildItems();
    for (auto packed = contents.rbegin(); packed != contents.rend(); ++packed) {
        BaseItem* item = *packed;
        // Released before it is moved and dropped, so that it is visible and no longer belongs to
        // the box.
        ReleaseAttachItem(item);
        item->SetPosition(at.x, at.y);
        item->DropDown(glm::vec2(at), true);
    }
    // The scene removes the box at once: what it needs afterwards is taken first.
    std::string effect = std::string(PathConst::EFFECT) + itemData()->effect;
    bool hasEffect = !itemData()->effect.empty();
    ItemRegistry::RequestRemoval(Index());
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE);
    if (hasEffect) EffectManager::Instance().ShowEffect(effect, at + OPENING_OFFSET, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(at + OPENING_OFFSET, ItemMaking::SPARKLE_SECONDS);
}

// Hidden only once it is packed, so that a refused item stays in sight.
bool PackingBoxItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    if (type == AttachType::Pack) item->SetVisible(false);
    return true;
}

void PackingBoxItem::ReleaseAttachItem(BaseItem* item) {
    // Parent and attach type are checked before the base call, while they still describe the
    // packing. An item held elsewhere, or attached here in another way, keeps its visibility.
    if (item && item->ParentItem() == this && item->GetAttachType() == AttachType::Pack) item->SetVisible(true);
    BaseItem::ReleaseAttachItem(item);
}
