/*
 * Jitters the model around its rest position each frame while it is touched, and puts it back on
 * release.
 */
#include "kinds/unselected/carwash/waxing_machine_item.h"

#include "engine/node.h"
#include "engine/random.h"

void WaxingMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (model) rest = glm::vec2(model->LocalPosition());
}

void WaxingMachineItem::TouchDown(TouchEventData& touch) {
    anim = Anim::Shake;
    BaseItem::TouchDown(touch);
}

void WaxingMachineItem::LateTick() {
    BaseItem::LateTick();
    if (anim != Anim::Shake || !model) return;
    // Offsets are added to rest, not to the last position, so the shakes don't add up and carry
    // the model away.
    model->SetLocalPosition(rest +
                            glm::vec2(engine::Random::Range(-SHAKE, SHAKE), engine::Random::Range(-SHAKE, SHAKE)));
}

void WaxingMachineItem::TouchUp(TouchEventData& touch) {
    anim = Anim::Static;
    if (model) model->SetLocalPosition(rest);
    BaseItem::TouchUp(touch);
}
