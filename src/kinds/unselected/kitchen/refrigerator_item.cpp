/*
 * Turns taps on the two doors into one state, from which UpdateState sets the colliders. The door
 * animations are driven apart from that: a tap plays them, while SetState jumps to the finished
 * picture. The animation node left active also records which door was opened last, and CloseDoor
 * relies on it.
 */
#include "kinds/unselected/kitchen/refrigerator_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/parts/needed_part.h"
#include "items/touch_event_data.h"

namespace {

// Null for a missing node as well as for a node without the animation, so a drawing that lacks a
// door part still loads.
FrameAnimation* AnimationOf(engine::Node* node) {
    return node ? node->GetComponent<FrameAnimation>() : nullptr;
}

void ShowAnim(FrameAnimation* anim, bool shown) {
    if (anim) anim->GetNode()->SetActive(shown);
}

}  // namespace

void RefrigeratorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    for (const char* part : {"LeftDoor", "RightDoor", "Front/Anim/LeftAnim", "Front/Anim/RightAnim"})
        NeededPart(*this, part);
    leftDoor.Find(model.Get(), "LeftDoor");
    rightDoor.Find(model.Get(), "RightDoor");
    // Reset to null when there is no front mask; both door animations then stay unset and the
    // doors work without a picture.
    animTrans.Reset(frontMask ? frontMask->Find("Anim") : nullptr);
    if (engine::Node* anims = animTrans.Get()) {
        anims->SetLocalZ(ANIM_DEPTH);
        leftAnim.Reset(AnimationOf(anims->Find("LeftAnim")));
        rightAnim.Reset(AnimationOf(anims->Find("RightAnim")));
    }
    int stored = Archive().state;
    // Only 1 and 2 count as an open door; a stored 0 or 7 leaves the refrigerator shut. That case
    // calls UpdateState directly, because SetState(Close) would return at once on the unchanged
    // state.
    bool known = stored == static_cast<int>(State::LeftOpen) || stored == static_cast<int>(State::RightOpen);
    if (known)
        SetState(static_cast<State>(stored));
    else
        UpdateState();  // the shelves of a shut refrigerator take nothing, whatever the drawing says
}

void RefrigeratorItem::SetState(State val) {
    if (val == state) return;
    state = val;
    // Comes before the animation is looked up, so the colliders are right even when that door has
    // no animation.
    UpdateState();
    FrameAnimation* shown = state == State::LeftOpen    ? leftAnim.Get()
                            : state == State::RightOpen ? rightAnim.Get()
                                                        : nullptr;
    if (!shown) return;
    ShowAnim(leftAnim.Get(), shown == leftAnim.Get());
    ShowAnim(rightAnim.Get(), shown == rightAnim.Get());
    // Shows the door already open, with no swing and no sound.
    shown->GotoLastFrame();
}

engine::Collider* RefrigeratorItem::PlatformCollider() const {
    engine::Node* platform = platforms.empty() ? nullptr : platforms.front().Get();
    return platform ? platform->GetComponent<engine::Collider>() : nullptr;
}

// Splits the front between two colliders. With the left door open, the item's own collider moves
// to x 1.21 with width 2.91, and the shelf goes to x -1.12 with the same size. Shut, the item
// takes the whole width of 5.34 and the shelf is switched off. Call it after each change of state.
void RefrigeratorItem::UpdateState() {
    engine::Collider* item = coll.Get();
    engine::Collider* shelf = PlatformCollider();
    if (!item) return;
    switch (state) {
        case State::Close:
            item->offset = {0.0f, COLLIDER_Y};
            item->size = {WHOLE_WIDTH, HEIGHT};
            if (shelf) shelf->SetEnabled(false);
            // Returns here because the shared end of the method would switch the shelf on again.
            return;
        case State::LeftOpen:
            item->offset = {RIGHT_HALF_X, COLLIDER_Y};
            item->size = {RIGHT_HALF_WIDTH, HEIGHT};
            if (shelf) shelf->offset = {LEFT_HALF_X, COLLIDER_Y};
            break;
        case State::RightOpen:
            item->offset = {LEFT_HALF_X, COLLIDER_Y};
            item->size = {LEFT_HALF_WIDTH, HEIGHT};
            if (shelf) shelf->offset = {RIGHT_HALF_X, COLLIDER_Y};
            break;
    }
    if (!shelf) return;
    shelf->size = item->size;
    shelf->SetEnabled(true);
}

bool RefrigeratorItem::IsAnimating() const {
    return (leftAnim && leftAnim->isPlaying) || (rightAnim && rightAnim->isPlaying);
}

void RefrigeratorItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Taps wait for the swing to end, so a door never turns back halfway.
    if (IsAnimating()) return;
    bool onLeft = leftDoor.IsPressedAt(touch.curPos);
    // The left door wins where both report the press, so one tap acts on one door.
    bool onRight = !onLeft && rightDoor.IsPressedAt(touch.curPos);
    if (!onLeft && !onRight) {
        // A press on some other button leaves the state alone and only sets the colliders again.
        if (Button::NodeAt(touch.curPos)) UpdateState();
        return;
    }
    // Either door shuts the open one, so going from left to right takes two taps.
    if (state != State::Close) {
        AudioManager::Instance().PlaySound(AudioConst::REFRIGERATOR_CLOSE);
        CloseDoor();
    } else {
        OpenDoor(onLeft ? State::LeftOpen : State::RightOpen);
    }
    UpdateState();
}

// Leaves the colliders to the caller, as CloseDoor does.
void RefrigeratorItem::OpenDoor(State side) {
    state = side;
    FrameAnimation* opening = side == State::LeftOpen ? leftAnim.Get() : rightAnim.Get();
    // Only the opening side stays active; CloseDoor reads this to find the door to play back.
    ShowAnim(leftAnim.Get(), opening == leftAnim.Get());
    ShowAnim(rightAnim.Get(), opening == rightAnim.Get());
    if (opening) opening->Play();
    AudioManager::Instance().PlaySound(AudioConst::REFRIGERATOR_OPEN);
}

void RefrigeratorItem::CloseDoor() {
    state = State::Close;
    FrameAnimation* left = leftAnim.Get();
    // The state already says Close here, so the side comes from the active node: the left one if
    // it is active, otherwise the right.
    FrameAnimation* closing = left && left->GetNode()->ActiveSelf() ? left : rightAnim.Get();
    if (closing) closing->PlayReversed();
}

void RefrigeratorItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    if (state != State::Close) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
