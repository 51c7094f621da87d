/*
 * Plays one frame animation forwards and backwards in turn. QuicklyTouch flips state as playback
 * starts, not as it ends, so a save made midway holds the end being approached, and Init jumps
 * straight to it.
 */
#include "kinds/everyday/switches/click_anim_changer_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/animation/frame_animation.h"
#include "framework/consts/attribute_name.h"

void ClickAnimChangerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    frameAnim = model->GetComponent<FrameAnimation>();
    state = Archive().state == static_cast<int>(State::B) ? State::B : State::A;
    if (state == State::B && frameAnim) frameAnim->GotoLastFrame();
}

void ClickAnimChangerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    FrameAnimation* animation = frameAnim.Get();
    if (!animation || animation->isPlaying) return;
    // The qualified call is needed: this class overrides the method with an empty body, so a plain
    // call would be silent.
    BaseItem::PlayQuicklyClickSound();
    if (state == State::B) {
        state = State::A;
        animation->PlayReversed();
    } else {
        state = State::B;
        animation->Play();
    }
}

void ClickAnimChangerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
