/*
 * Steps a lamp's joint through four states, one per tap. QuicklyTouch moves state on at once and
 * records a start and a target angle; LateTick then turns the joint between them over ROLL_SECONDS
 * and returns anim to Static.
 */
#include "kinds/unselected/salon/face_lift_light_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/util/trace.h"

namespace {

constexpr double JOINT_Z = 0.00001;  // the arm hangs just behind the lamp's stand
constexpr int STATES = 4;

}  // namespace

void FaceLiftLightItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    joint.Reset(model ? model->Find("Joint") : nullptr);
    if (joint)
        joint->SetLocalZ(JOINT_Z);
    else
        Trace::LogWarning(Id() + " has no joint", GetNode());
    int archived = Archive().state;
    // The range test comes before the cast, so an archived number outside 0 to 3 falls back to
    // Point1.
    SetState(archived >= 0 && archived < STATES ? static_cast<State>(archived) : State::Point1);
}

float FaceLiftLightItem::AngleOf(State val) {
    switch (val) {
        // Two states share the middle angle, so the taps swing the arm through angle1, angle2,
        // angle3, angle2 and back to angle1.
        case State::Point2:
        case State::Point4:
            return angle2;
        case State::Point3:
            return angle3;
        case State::Point1:
            break;
    }
    return angle1;
}

void FaceLiftLightItem::SetState(State val) {
    state = val;
    // Point1 leaves the joint at whatever rotation the model gives it.
    if (joint && state != State::Point1) joint->SetLocalRotation(AngleOf(state));
}

void FaceLiftLightItem::QuicklyTouch(TouchEventData& touch) {
    // A tap during a turn is dropped, so each turn starts from the resting angle of the current
    // state.
    if (anim != Anim::Static) return;
    BaseItem::QuicklyTouch(touch);
    curAngleVal = AngleOf(state);
    state = static_cast<State>((static_cast<int>(state) + 1) % STATES);
    targetAngleVal = AngleOf(state);
    animTimer = 0;
    anim = Anim::Roll;
    AudioManager::Instance().PlaySound(AudioConst::FACE_LIFT_LIGHT);
}

void FaceLiftLightItem::LateTick() {
    if (anim != Anim::Roll) return;
    animTimer += engine::Time::Delta();
    if (joint) joint->SetLocalRotation(engine::Lerp(curAngleVal, targetAngleVal, animTimer / ROLL_SECONDS));
    if (animTimer >= ROLL_SECONDS) anim = Anim::Static;
}

float FaceLiftLightItem::JointAngle() const {
    return joint ? joint->LocalRotation() : 0.0f;
}

void FaceLiftLightItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Since state changes at the tap, saving in the middle of a turn stores the position the lamp
    // is heading for.
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
