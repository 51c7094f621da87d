/*
 * Each tap picks the next height from the settled state, and LateTick then moves the lift towards
 * it frame by frame until it arrives and the state changes. The deck, the first platform and, in
 * LateTick, the springs are all set from curY, so they keep in step. Only the settled state is
 * stored, so a lift saved in mid-move comes back at the height it was leaving.
 */
#include "kinds/unselected/carwash/lift_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/parts/needed_part.h"

void LiftItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    lift.Reset(NeededPart(*this, model.Get(), "Lift"));
    spring1.Reset(NeededPart(*this, model.Get(), "Spring1"));
    spring2.Reset(NeededPart(*this, model.Get(), "Spring2"));
    if (engine::Node* deck = lift.Get()) deck->SetLocalZ(LIFT_DEPTH);
    for (engine::Node* spring : {spring1.Get(), spring2.Get()})
        if (spring) spring->SetLocalZ(SPRING_DEPTH);
    // Only heights 1 and 2 need work: any other number leaves the defaults, a lift on the floor.
    int stored = Archive().state;
    if (stored == static_cast<int>(State::Height1) || stored == static_cast<int>(State::Height2)) {
        state = static_cast<State>(stored);
        curY = HeightOf(state);
        SetLiftY(curY);
        SetSpringScale(state == State::Height1 ? SCALE_1 : SCALE_2);
    }
}

float LiftItem::HeightOf(State state) {
    switch (state) {
        case State::Height1:
            return HEIGHT_1;
        case State::Height2:
            return HEIGHT_2;
        default:
            return HEIGHT_0;
    }
}

void LiftItem::SetLiftY(float y) {
    if (engine::Node* deck = lift.Get()) deck->SetLocalPosition(glm::vec2(deck->LocalPosition().x, y));
    if (!platforms.empty())
        if (engine::Node* platform = platforms.front().Get())
            platform->SetLocalPosition(glm::vec2(platform->LocalPosition().x, y));
}

void LiftItem::SetSpringScale(float scale) {
    for (engine::Node* spring : {spring1.Get(), spring2.Get()})
        if (spring) spring->SetLocalScale(glm::vec2(spring->LocalScale().x, scale));
}

void LiftItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap in mid-move still reaches the base class but neither redirects the lift nor plays the
    // sound.
    if (anim != Anim::Static) return;
    switch (state) {
        case State::Height0:
            anim = Anim::MoveToHeight1;
            break;
        case State::Height1:
            anim = Anim::MoveToHeight2;
            break;
        case State::Height2:
            anim = Anim::MoveToHeight0;
            break;
    }
    curY = HeightOf(state);
    AudioManager::Instance().PlaySound(AudioConst::CAR_LIFT);
}

void LiftItem::LateTick() {
    if (anim == Anim::Static) return;
    State target = anim == Anim::MoveToHeight1   ? State::Height1
                   : anim == Anim::MoveToHeight2 ? State::Height2
                                                 : State::Height0;
    float targetY = HeightOf(target);
    // The exact comparison below needs MoveTowards to return the target itself once a step reaches
    // it; a result that overshot would keep the lift from settling.
    curY = engine::MoveTowards(curY, targetY, MOVE_SPEED * engine::Time::Delta());
    if (curY == targetY) {
        state = target;
        anim = Anim::Static;
    }
    SetLiftY(curY);
    // At 0.3 this gives 1 + 0.3 / 3 = 1.1 and at 0.6 it gives 1.2, the same as SCALE_1 and
    // SCALE_2, which Init uses. Change them together, or a restored lift shows other springs than
    // one that moved there.
    SetSpringScale(1.0f + curY / SPRING_STRETCH);
}

void LiftItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    if (state != State::Height0) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
