/*
 * Turns a permitted tap into either a glint or a prize. QuicklyTouch decides which from the tap
 * count and a random draw, and GivePrize makes the prize, drops it and resets the count. A tap
 * refused by CanMakeOrBuzz does neither and leaves the count as it was.
 */
#include "kinds/everyday/shop/gem_box_item.h"

#include <string>

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"

namespace {

constexpr int DRAW_RANGE = 100;
constexpr glm::vec3 GLINT_OFFSET{0.0f, 0.3f, -0.0004f};
constexpr float GLINT_SECONDS = 1.0f;
constexpr glm::vec3 PUFF_OFFSET{0.0f, 0.2f, -0.0004f};
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 0.0f, -0.0004f};

}  // namespace

void GemBoxItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!ItemMaking::CanMakeOrBuzz(*this)) return;
    // The draw runs from 0 to 99 and 0 to 19 wins, 20 in 100. While clickNum is 0 or 1 even a
    // winning draw is turned down, so the third tap is the first that can pay.
    if (engine::Random::Int(0, DRAW_RANGE - 1) >= PRIZE_CHANCE || clickNum < TAPS_BEFORE_PRIZE) {
        ++clickNum;
        const std::string& glint = itemData()->effect;
        if (!glint.empty() && model)
            EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + glint,
                                                 model->Position() + GLINT_OFFSET, GLINT_SECONDS);
        AudioManager::Instance().PlaySound(AudioConst::GEM_BOX_1);
        return;
    }
    GivePrize();
}

void GemBoxItem::GivePrize() {
    // Reset before the making, so a prize that fails to appear also costs two more glint taps.
    clickNum = 0;
    glm::vec2 from = ItemMaking::CreatePoint(*this);
    BaseItem* prize = ItemMaking::Make(*this, MakerRule::PickId(*this, true), from);
    if (prize) prize->DropDown(from, true);
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE);
    if (!prize) return;
    glm::vec3 at = prize->GetNode()->Position();
    ItemMaking::Puff(at + PUFF_OFFSET, ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(at + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
}
