/*
 * Switches between two looks and fits the touch box to the one shown. With a frame animation, a
 * tap records the direction in anim and starts playback; LateTick notices the end and calls
 * SetState. Without one, the tap calls SetState directly, which toggles the two nodes. During an
 * animated switch state keeps its old value, and that is what PackData saves.
 */
#include "kinds/everyday/switches/click_changer_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"

namespace {

constexpr size_t OPEN_CLOSE_SOUNDS = 2;

}  // namespace

void ClickChangerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    state = Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close;
    frameAnim = model->GetComponent<FrameAnimation>();
    open = model->Find("Open");
    close = model->Find("Close");
    SetState(state);
}

void ClickChangerItem::SetState(State val) {
    state = val;
    bool isOpen = state == State::Open;
    TakeShapeOf(isOpen ? open.Get() : close.Get());
    if (FrameAnimation* animation = frameAnim.Get()) {
        if (isOpen)
            animation->GotoLastFrame();
        else
            animation->GotoFirstFrame();
        animation->Stop();
    } else {
        if (open) open->SetActive(isOpen);
        if (close) close->SetActive(!isOpen);
    }
}

void ClickChangerItem::TakeShapeOf(engine::Node* look) {
    auto* shape = look ? look->GetComponent<engine::Collider>() : nullptr;
    // A look that is absent or has no collider leaves the item's box as it was.
    if (!shape || !coll) return;
    // Adds the look's own shift to its collider's offset: a look at (0, 2) with an offset of (0,
    // 1) gives (0, 3).
    coll->offset = shape->offset + glm::vec2(look->LocalPosition());
    coll->size = shape->size;
}

void ClickChangerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Until LateTick has handled the end of playback, further taps are dropped.
    if (anim != Anim::Static) return;
    // Must come before the state changes, because the sound is picked by the current state: Close
    // picks entry 0, the opening sound.
    PlayOCSound();
    FrameAnimation* animation = frameAnim.Get();
    if (state == State::Open) {
        if (!animation) return SetState(State::Close);
        anim = Anim::Close;
        animation->PlayReversed();
    } else {
        if (!animation) return SetState(State::Open);
        anim = Anim::Open;
        animation->Play();
    }
}

void ClickChangerItem::LateTick() {
    BaseItem::LateTick();
    if (anim == Anim::Static || !frameAnim || frameAnim->isPlaying) return;
    State reached = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(reached);
}

void ClickChangerItem::PlayOCSound() {
    const auto& sounds = itemData()->quicklyClickSound;
    if (!sounds || sounds->size() != OPEN_CLOSE_SOUNDS) return;
    AudioManager::Instance().PlaySound((*sounds)[state == State::Close ? 0 : 1]);
}

void ClickChangerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // A closed part writes no STATE here; Init takes every value other than 1 as closed.
    if (state == State::Open) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
