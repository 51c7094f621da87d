/*
 * Plays a sound and the model's animation together on a tap. The animation's playing flag is the
 * guard, so without an animation a tap makes no sound here either.
 */
#include "kinds/everyday/screens/wind_bell_item.h"

#include "engine/node.h"
#include "framework/animation/frame_animation.h"
#include "framework/consts/audio_const.h"

void WindBellItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    frameAnim = model ? model->GetComponent<FrameAnimation>() : nullptr;
}

void WindBellItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    FrameAnimation* animation = frameAnim.Get();
    if (!animation || animation->isPlaying) return;
    PlayAudio(AudioConst::WIND_BELL, false);
    animation->Play();
}
