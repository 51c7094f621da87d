/*
 * Runs a screen on a folding arm whose output hangs on one test, IsLive: the number flag is set
 * and the state is Shrink. CheckNumShow applies the result of that test to digits, trace and sound
 * together, while LateTick moves the readings and the arm a little each frame. The state flips
 * when a tap lands, not when the swing ends, so a save taken in mid-swing loads with the arm
 * already at its destination.
 */
#include "kinds/hospital/exam/body_data_item.h"

#include <string>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

namespace {

constexpr glm::vec2 SCREEN_FROM_POINT{0.27f, -0.42f};  // units from the arm's end to the screen
constexpr double POLE2_Z = -0.00001;
constexpr double DISPLAYER_Z = -0.00003;
constexpr double DISPLAYER_SPRITE_Z = 0.00001;

engine::Node* Part(engine::Node* model, const char* path) {
    return model ? model->Find(path) : nullptr;
}

}  // namespace

BodyDataItem::BodyDataItem() : readings(READINGS, MIN_NUM, MAX_NUM, DRIFT) {}

void BodyDataItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    pole1.Reset(Part(model.Get(), "Pole1"));
    pole2.Reset(Part(model.Get(), "Pole1/Sprite/Pole2"));
    point.Reset(Part(model.Get(), "Pole1/Sprite/Pole2/Sprite/Point"));
    displayer.Reset(Part(model.Get(), "Displayer"));
    if (pole2) pole2->SetLocalZ(POLE2_Z);
    if (displayer) displayer->SetLocalZ(DISPLAYER_Z);
    if (engine::Node* sprite = Part(model.Get(), "Displayer/Sprite")) sprite->SetLocalZ(DISPLAYER_SPRITE_Z);
    for (int i = 0; i < READINGS; ++i)
        numTrans[static_cast<size_t>(i)].Find(model.Get(), ("Displayer/Num" + std::to_string(i + 1)).c_str());
    if (engine::Node* trace = Part(model.Get(), "Displayer/ECG")) ecg.Reset(trace->GetComponent<FrameAnimation>());
    // Must come before the two calls below, which return at once while it is false. A flag given
    // to IsShowNum earlier than this is only stored, and CheckNumShow here puts it into effect.
    built = true;
    SetState(Archive().state);
    CheckNumShow();
}

void BodyDataItem::SetState(int val) {
    if (!built) return;
    // Any stored number other than 1 loads as folded in.
    state = val == static_cast<int>(State::Extend) ? State::Extend : State::Shrink;
    bool out = state == State::Extend;
    SetArm(out ? EXTEND_1 : SHRINK_1, out ? EXTEND_2 : SHRINK_2);
    FollowPoint();
}

void BodyDataItem::SetArm(float angle1, float angle2) {
    if (pole1) pole1->SetLocalRotation(angle1);
    if (pole2) pole2->SetLocalRotation(angle2);
}

// The screen hangs under the model, not under the arm, so it has to be carried along by hand. Call
// this after SetArm, since it reads where the new angles have put the arm's end.
void BodyDataItem::FollowPoint() {
    if (!point || !displayer) return;
    glm::vec2 at = glm::vec2(point->Position()) + SCREEN_FROM_POINT;
    displayer->SetPosition(at);
}

void BodyDataItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during a swing is dropped, so each swing starts from a rest pose and the fixed start
    // angles below match the arm.
    if (anim != Anim::Static) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (state == State::Shrink) {
        state = State::Extend, anim = Anim::Extend;
        curAnimVal1 = SHRINK_1, targetAnimVal1 = EXTEND_1, curAnimVal2 = SHRINK_2, targetAnimVal2 = EXTEND_2;
    } else {
        state = State::Shrink, anim = Anim::Shrink;
        curAnimVal1 = EXTEND_1, targetAnimVal1 = SHRINK_1, curAnimVal2 = EXTEND_2, targetAnimVal2 = SHRINK_2;
    }
    // Needs the new state: the screen goes dark as soon as the arm starts out, and comes alive as
    // soon as it starts back.
    CheckNumShow();
    animTimer = 0;
}

void BodyDataItem::LateTick() {
    BaseItem::LateTick();
    if (IsLive() && readings.Step(engine::Time::Delta())) ShowNumbers();
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    // Share of the swing done. Half a second into swinging out t is 0.5, which puts the joints at
    // -52.5 and 72.5 degrees.
    float t = animTimer / SWING_SECONDS;
    SetArm(engine::Lerp(curAnimVal1, targetAnimVal1, t), engine::Lerp(curAnimVal2, targetAnimVal2, t));
    FollowPoint();
    if (t >= 1.0f) anim = Anim::Static;
}

void BodyDataItem::IsShowNum(bool val) {
    isShowNum = val;
    CheckNumShow();
}

void BodyDataItem::CheckNumShow() {
    if (!built) return;
    FrameAnimation* trace = ecg.Get();
    if (!IsLive()) {
        if (trace) {
            trace->GotoFirstFrame();
            trace->Stop();
        }
        RemoveAudioPlayer();
    } else {
        // Each call while live draws fresh readings, so setting the flag again also restarts them
        // between 70 and 88.
        readings.Draw(MIN_START, MAX_START);
        if (trace) trace->Play();
        PlayAudio(AudioConst::ECG, true);
    }
    ShowNumbers();
}

void BodyDataItem::ShowNumbers() {
    for (int i = 0; i < READINGS; ++i) {
        size_t at = static_cast<size_t>(i);
        shown[at] = IsLive() ? readings.Value(i) : 0;
        numTrans[at].Show(shown[at]);
    }
}

void BodyDataItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
