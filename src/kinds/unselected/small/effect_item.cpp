/*
 * Switches a looping effect on and off by tap and saves which of the two it is. Taps and restoring
 * both go through SetState, which acts only on a real change.
 */
#include "kinds/unselected/small/effect_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "items/parts/needed_part.h"

void EffectItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The state begins as Hide, so restoring Hide does nothing and restoring Show starts the
    // effect.
    SetState(Archive().state == static_cast<int>(State::Show) ? State::Show : State::Hide);
}

void EffectItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (state == State::Show)
        ShowEffect();
    else
        effect.SetLoop(false);
}

void EffectItem::ShowEffect() {
    const std::string& name = itemData()->effect;
    if (name.empty()) return;
    // The effect is made at the first showing; while it still exists, later ones just set it
    // looping again.
    if (!effect.Get()) {
        engine::Node* anchor = NeededPart(*this, "Efc");
        if (anchor) anchor->SetLocalZ(EFFECT_DEPTH);
        effect.Make(anchor, name);
    }
    effect.SetLoop(true);
}

void EffectItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Show ? State::Hide : State::Show);
}

void EffectItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
