/*
 * Flips the door's state on a tap, passes it straight to the box, and then lets LateTick slide the
 * model to match. The state therefore names where the door is heading, while the animation tells
 * whether it has arrived.
 */
#include "kinds/unselected/kitchen/cat_machine_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_registry.h"
#include "kinds/unselected/kitchen/cat_machine_box_item.h"

void CatMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    state = Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close;
    // A door stored open is placed at its end at once, without sliding; only x changes.
    if (state == State::Open && model) model->SetLocalPosition(glm::vec2(OPEN_POSITION, model->LocalPosition().y));
}

void CatMachineItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during a slide does nothing more than the base touch, so a slide always runs to its
    // end before the door can turn back.
    if (anim != Anim::Static) return;
    bool opening = state == State::Close;
    state = opening ? State::Open : State::Close;
    anim = opening ? Anim::Open : Anim::Close;
    AudioManager::Instance().PlaySound(opening ? AudioConst::CAT_DOOR_MOVE_OPEN : AudioConst::CAT_DOOR_MOVE_CLOSE);
    ItemRegistry* registry = ItemRegistry::Current();
    BaseItem* first = registry ? registry->GetItemByScriptType(ItemScriptTypeConst::CAT_MACHINE_BOX) : nullptr;
    if (auto* box = dynamic_cast<CatMachineBoxItem*>(first))
        box->SetState(opening ? CatMachineBoxItem::State::Open : CatMachineBoxItem::State::Close);
    animTimer = 0;
}

void CatMachineItem::LateTick() {
    if (anim == Anim::Static || !model) return;
    animTimer += engine::Time::Delta();
    float done = std::min(animTimer / SLIDE_SECONDS, 1.0f);
    // At 0.25 s an opening door stands at 1.42 * 0.25 = 0.355 and a closing one at 1.065. Capping
    // the share at 1 makes a late last frame land exactly on the end.
    float x = OPEN_POSITION * (anim == Anim::Open ? done : 1.0f - done);
    model->SetLocalPosition(glm::vec2(x, model->LocalPosition().y));
    if (animTimer >= SLIDE_SECONDS) anim = Anim::Static;
}

void CatMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
