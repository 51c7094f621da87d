#include "kinds/unselected/kitchen/dish_washer_item.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"

// Compares the animation before and after the base tick, so the blink and sparkle come once, on
// the tick that ends a swing with the door open.
void DishWasherItem::LateTick() {
    if (anim == Anim::Static) return;
    ContainerItem::LateTick();
    if (anim != Anim::Static || state != State::Open) return;
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    ItemMaking::Sparkle(GetNode()->Position() + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
}
