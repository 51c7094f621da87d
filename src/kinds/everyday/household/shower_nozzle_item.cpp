/*
 * Keeps the spray effect and the looping water sound in step with one open or closed state.
 * Loading and tapping both go through SetState, which acts on a change only.
 */
#include "kinds/everyday/household/shower_nozzle_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/parts/anchored_effect.h"

void ShowerNozzleItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // The state is Close beforehand, so a record that says Close starts and stops nothing, while
    // Open starts spray and sound at once.
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close);
}

void ShowerNozzleItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (state == State::Open) {
        PlayBubbleEffect();
        PlayAudio(AudioConst::WATER_2, true);
    } else {
        StopBubbleEffect();
        RemoveAudioPlayer();
    }
}

// Without a model nothing is made here, and the loop call gets whatever the holder has.
void ShowerNozzleItem::PlayBubbleEffect() {
    if (model) bubbleEfc.Make(model->Find("Efc"), itemData()->dragEfc, SPRAY_DEPTH);
    SetEffectLoop(bubbleEfc.Get(), true);
}

void ShowerNozzleItem::StopBubbleEffect() {
    SetEffectLoop(bubbleEfc.Get(), false);
}

void ShowerNozzleItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Close ? State::Open : State::Close);
}

void ShowerNozzleItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
