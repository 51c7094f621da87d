/*
 * Shaves the head that the razor is held against and shakes the model while it is dragged. Trigger
 * events feed the head contact, and the late tick asks it whether the hold has lasted long enough.
 * Letting go drops the contact and puts the model back at rest.
 */
#include "kinds/unselected/salon/razor_item.h"

#include <string>

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "items/parts/item_making.h"

namespace {

constexpr int BALD = 0;
constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 2.8f, -0.0004f};  // from the character's feet: about her head

}  // namespace

void RazorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Taken before any shaking, because each frame's shake is measured from this point and so
    // never adds up to a drift.
    if (model) originalPos = model->LocalPosition();
}

void RazorItem::OnItemCompTriggerEnter(const ColliderData& c) {
    BaseItem::OnItemCompTriggerEnter(c);
    head.Enter(c);
}

void RazorItem::OnItemCompTriggerExit(const ColliderData& c) {
    BaseItem::OnItemCompTriggerExit(c);
    head.Exit(c);
}

void RazorItem::LateTick() {
    BaseItem::LateTick();
    if (CharacterItem* shaved = head.Worked(engine::Time::Delta())) {
        shaved->SetHair(BALD);
        AudioManager::Instance().PlaySound(AudioConst::BLINK);
        ItemMaking::Sparkle(shaved->GetNode()->Position() + SPARKLE_OFFSET, ItemMaking::SPARKLE_SECONDS);
    }
    if (isDrag && model)
        model->SetLocalPosition(glm::vec2(originalPos.x + engine::Random::Range(-BUZZ, BUZZ),
                                          originalPos.y + engine::Random::Range(-BUZZ, BUZZ)));
}

void RazorItem::TouchUp(TouchEventData& touch) {
    // The contact is dropped first, so a hold cut short does not count toward the next one.
    head.Clear();
    if (model) model->SetLocalPosition(glm::vec2(originalPos));
    BaseItem::TouchUp(touch);
}
