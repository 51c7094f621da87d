/*
 * Turns a tap into a new item dropped from the creation point, after the maker rule has agreed.
 * The button sound plays even if making then fails, but the puff and sparkle need both an item and
 * the matching script parameter.
 */
#include "kinds/everyday/makers/item_creator_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"

namespace {

constexpr const char* WITH_SPARKLE = "1";  // the configuration's script parameter for a puff and sparkle
constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.2f, -0.0004f};
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, -0.6f, -0.0004f};

}  // namespace

void ItemCreatorItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!ItemMaking::CanMakeOrBuzz(*this)) return;
    glm::vec2 from = ItemMaking::CreatePoint(*this);
    BaseItem* made = ItemMaking::Make(*this, MakerRule::PickId(*this, true), from);
    if (made) made->DropDown(from, true);
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (!made || itemData()->scriptParams != WITH_SPARKLE) return;
    // Taken after the drop call. For an item at height 1.0 the puff sits at 1.2 and the sparkle at
    // 0.4.
    glm::vec3 at = made->GetNode()->Position();
    ItemMaking::Pop(at + PUFF_OFFSET, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(at + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
}
