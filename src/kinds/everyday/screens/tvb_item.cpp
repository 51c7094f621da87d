/*
 * Runs or freezes a frame animation, holding both choices in one saved number. Init finds the
 * animation before restoring that number, since SetState acts on it at once; taps then switch
 * between running and frozen.
 */
#include "kinds/everyday/screens/tvb_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

void TVBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    engine::Node* light = model ? model->Find("Light") : nullptr;
    frameAnim = light ? light->GetComponent<FrameAnimation>() : nullptr;
    SetState(Archive().state);
}

void TVBItem::SetState(int val) {
    if (val == state) return;
    // The state is stored even without an animation, so PackData still writes it back.
    state = std::max(val, 0);
    FrameAnimation* animation = frameAnim.Get();
    if (!animation) return;
    if (state == 0) {
        animation->Continue();
    } else {
        animation->Stop();
        // Frames count from 0 but 0 already means running, so the state is one higher: frozen on
        // frame 0 is saved as 1.
        animation->JumpToFrame(state - 1);
    }
}

void TVBItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    FrameAnimation* animation = frameAnim.Get();
    if (!animation) return;
    if (state != 0) {
        animation->Continue();
        state = 0;
    } else {
        animation->Stop();
        state = animation->CurrentFrame() + 1;
    }
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
}

void TVBItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, state);
}
