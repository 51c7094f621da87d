/*
 * Gathers what makers share: asking the registry for a product, choosing where it appears, and the
 * effects and sounds around it. A maker is expected to ask CanMakeOrBuzz before Make, because Make
 * itself checks neither the room left nor the configured ids.
 */
#include "items/parts/item_making.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/effect_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"
#include "items/base_item.h"
#include "items/item_registry.h"
#include "items/parts/maker_rule.h"

namespace {

engine::Node* Show(const char* effect, glm::vec3 at, float seconds) {
    return EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + effect, at, seconds);
}

}  // namespace

BaseItem* ItemMaking::Make(BaseItem& maker, const std::string& id, glm::vec2 at) {
    ItemRegistry* registry = ItemRegistry::Current();
    // Without a registry or with an empty id nothing is created, so the empty result of
    // MakerRule::PickId can be passed straight in.
    BaseItem* made = registry && !id.empty() ? registry->CreateItem(id, at, GameConst::LAYER_SCENE) : nullptr;
    // Linking comes only after success, so a failed creation does not use up any of the maker's
    // allowance.
    if (made) maker.AddCreateItem(made);
    return made;
}

glm::vec2 ItemMaking::CreatePoint(const BaseItem& maker) {
    engine::Node* model = maker.Model();
    engine::Node* point = model ? model->Find("CreatePoint") : nullptr;
    return glm::vec2((point ? point : maker.GetNode())->Position());
}

void ItemMaking::Puff(glm::vec3 at, float seconds) {
    Show(EffectConst::EXPLODE_1, at, seconds);
}

engine::Node* ItemMaking::Sparkle(glm::vec3 at, float seconds) {
    return Show(EffectConst::BLINK_1, at, seconds);
}

// Plays a sound on refusal, so it suits an attempt by the player and not a check repeated every
// frame.
bool ItemMaking::CanMakeOrBuzz(const BaseItem& maker) {
    if (MakerRule::CanMake(maker)) return true;
    AudioManager::Instance().PlaySound(AudioConst::ATM_ERROR);
    return false;
}

void ItemMaking::Pop(glm::vec3 at, float seconds) {
    AudioManager::Instance().PlaySound(AudioConst::EXPLODE);
    Puff(at, seconds);
}
