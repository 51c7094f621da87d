/*
 * Turns a tap into a timed slide of the model along x. The state flips at the tap, while anim
 * tells which way the door is still moving. A save in mid-slide therefore stores the end it is
 * heading for, and Init puts it there without a slide.
 */
#include "kinds/unselected/curtains/sliding_door_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

namespace {

constexpr double MASK_Z = -0.00001;

}  // namespace

void SlidingDoorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* mask = GetNode()->Find("Mask")) mask->SetLocalZ(MASK_Z);
    // Any stored number but 1 counts as Left, which leaves the model at its drawn x.
    state = Archive().state == static_cast<int>(State::Right) ? State::Right : State::Left;
    if (state == State::Right) ShowAt(RIGHT_POSITION);
}

void SlidingDoorItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (anim != Anim::Static) return;
    // Must come before the flip below, as both lines choose by the old state.
    anim = state == State::Left ? Anim::MoveRight : Anim::MoveLeft;
    state = state == State::Left ? State::Right : State::Left;
    animTimer = 0;
    AudioManager::Instance().PlaySound(AudioConst::SLIDING_DOOR);
}

void SlidingDoorItem::LateTick() {
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    float t = animTimer / MOVE_SECONDS;
    // A quarter of a second into opening, t is 0.25 and x is 0.935.
    ShowAt(anim == Anim::MoveRight ? engine::Lerp(0.0f, RIGHT_POSITION, t) : engine::Lerp(RIGHT_POSITION, 0.0f, t));
    if (animTimer >= MOVE_SECONDS) anim = Anim::Static;
}

void SlidingDoorItem::ShowAt(float x) {
    if (model) model->SetLocalPosition(glm::vec2(x, model->LocalPosition().y));
}

void SlidingDoorItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
