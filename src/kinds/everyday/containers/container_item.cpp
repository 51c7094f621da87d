/*
 * Opens and closes a door on a tap and ties the touch box, the saved state and the reach of the
 * contents to it. With a door animation, the tap starts it and LateTick commits the new state when
 * it has ended; without one, the tap commits at once. SetState is the single place that applies a
 * state, and ResetState uses it to show the state that Init read from the record.
 */
#include "kinds/everyday/containers/container_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "items/parts/box_shape.h"
#include "items/parts/locked_contents.h"

namespace {

constexpr size_t OPEN_SOUND = 0, CLOSE_SOUND = 1;

}  // namespace

void ContainerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Any stored value other than Open reads as closed.
    state = Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close;
    if (engine::Node* front = frontMask.Get()) frameAnim.Reset(front->GetComponent<FrameAnimation>());
    if (engine::Node* m = model.Get()) {
        open.Reset(FindShape(m, "Open"));
        close.Reset(FindShape(m, "Close"));
    }
}

void ContainerItem::ResetState() {
    BaseItem::ResetState();
    SetState(state);
}

void ContainerItem::SetOpenColl() {
    CopyBoxShape(open.Get(), coll.Get());
}

void ContainerItem::SetCloseColl() {
    CopyBoxShape(close.Get(), coll.Get());
}

void ContainerItem::SetState(State value) {
    state = value;
    Archive().state = static_cast<int>(value);
    bool isOpen = value == State::Open;
    if (isOpen)
        SetOpenColl();
    else
        SetCloseColl();
    // Jumps straight to the end frame, which also puts a restored door in place without playing
    // it. Without an animation, the front mask itself is the door: shown when closed, hidden when
    // open.
    if (FrameAnimation* door = frameAnim.Get()) {
        if (isOpen)
            door->GotoLastFrame();
        else
            door->GotoFirstFrame();
    } else if (engine::Node* front = frontMask.Get()) {
        front->SetActive(!isOpen);
    }
    SetContentsReachable(*this, isOpen);
}

bool ContainerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    // Only what has come inside a shut door is out of reach; what it could not take stays touchable where it is.
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // Judges by `state`, so an item that arrives while the door is still opening is treated as
    // behind a shut door.
    LockArrival(*item, state == State::Open);
    return true;
}

void ContainerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Taps during a running animation are ignored, so a door cannot turn round halfway.
    if (anim != Anim::Static) return;
    bool opening = state == State::Close;
    if (FrameAnimation* door = frameAnim.Get()) {
        // `state` keeps its old value here: an opening door's contents stay out of reach until the
        // last frame, and a closing door's stay reachable until it is shut.
        anim = opening ? Anim::Open : Anim::Close;
        if (opening)
            door->Play();
        else
            door->PlayReversed();
    } else {
        SetState(opening ? State::Open : State::Close);
    }
    PlayOCSound(opening);
}

void ContainerItem::LateTick() {
    // Waits until the animation has stopped by itself; `anim` still tells which way it went.
    if (anim == Anim::Static || !frameAnim || frameAnim->isPlaying) return;
    State reached = anim == Anim::Open ? State::Open : State::Close;
    anim = Anim::Static;
    SetState(reached);
}

void ContainerItem::PlayOCSound(bool isOpen) {
    const ItemData* config = itemData();
    if (!config || !config->clickSound || config->clickSound->size() < 2) return;
    AudioManager::Instance().PlaySound((*config->clickSound)[isOpen ? OPEN_SOUND : CLOSE_SOUND]);
}

void ContainerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // The closed state is not written.
    if (state == State::Open) obj.SetInt(AttributeName::STATE, static_cast<int>(State::Open));
}
