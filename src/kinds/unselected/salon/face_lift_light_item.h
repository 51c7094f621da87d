#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// The face-lift machine's lamp: each tap swings its arm on to the next of four angles, 0, 20, 40 and back to 20
/// degrees, and the lamp stays at the angle it was left at.
class FaceLiftLightItem : public BaseItem {
public:
    enum class State { Point1 = 0, Point2 = 1, Point3 = 2, Point4 = 3 };
    enum class Anim { Static = 0, Roll = 1 };

    static constexpr float angle1 = 0, angle2 = 20, angle3 = 40;  // degrees
    static constexpr float ROLL_SECONDS = 1.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void LateTick() override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }
    Anim GetAnim() const { return anim; }
    float JointAngle() const;

private:
    /// Sets the arm at once to the angle of `val`; an archived first state keeps the drawing's angle.
    void SetState(State val);
    static float AngleOf(State val);

    State state = State::Point1;
    Anim anim = Anim::Static;
    float curAngleVal = 0, targetAngleVal = 0;  // degrees
    float animTimer = 0;                        // seconds into the swing
    engine::Handle<engine::Node> joint;
};
