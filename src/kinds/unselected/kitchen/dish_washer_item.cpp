#include "kinds/unselected/kitchen/dish_washer_item.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/effect_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"

void DishWasherItem::LateTick() {
    if (anim == Anim::Static) return;
    ContainerItem::LateTick();
    if (anim != Anim::Static || state != State::Open) return;
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + EffectConst::BLINK_1,
                                         GetNode()->Position() + SPARKLE_OFFSET, SPARKLE_SECONDS);
}
