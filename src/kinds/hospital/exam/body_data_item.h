#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/digit_readout.h"
#include "items/parts/drifting_readings.h"

class FrameAnimation;

/// The vital-signs screen on a folding arm beside the examination bed. While the bed holds someone and the arm is
/// folded in, three readings wander, the heart trace runs and the heartbeat loops; a tap swings the arm out (all off)
/// or back in. The touch box of its drawing covers the stand and the screen in both arm positions.
class BodyDataItem : public BaseItem {
public:
    enum class State { Shrink = 0, Extend = 1 };
    enum class Anim { Static = 0, Extend = 1, Shrink = 2 };

    static constexpr int MIN_NUM = 60;
    static constexpr int MAX_NUM = 99;
    static constexpr int MIN_START = 70;  // fresh readings are drawn from here to MAX_START
    static constexpr int MAX_START = 88;
    static constexpr int READINGS = 3;
    static constexpr int DRIFT = 2;         // a step moves a reading by at most this either way
    static constexpr float SHRINK_1 = -45;  // degrees of the two arm joints, folded in
    static constexpr float SHRINK_2 = 45;
    static constexpr float EXTEND_1 = -60;  // and swung out
    static constexpr float EXTEND_2 = 100;
    static constexpr float SWING_SECONDS = 1.0f;

    BodyDataItem();

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void IsShowNum(bool val);
    bool ShowsNumbers() const { return isShowNum; }
    State GetState() const { return state; }
    Anim GetAnim() const { return anim; }
    /// The reading shown on screen `i` (0..2); 0 while the screen is off.
    int Number(int i) const { return shown[static_cast<size_t>(i)]; }
    bool IsLive() const { return isShowNum && state == State::Shrink; }

private:
    void SetState(int val);
    void CheckNumShow();
    void ShowNumbers();
    void SetArm(float angle1, float angle2);
    void FollowPoint();

    State state = State::Shrink;
    Anim anim = Anim::Static;
    float animTimer = 0;                                                             // seconds into the swing
    float curAnimVal1 = 0, targetAnimVal1 = 0, curAnimVal2 = 0, targetAnimVal2 = 0;  // degrees
    engine::Handle<engine::Node> pole1, pole2, point, displayer;
    bool isShowNum = false;
    DriftingReadings readings;
    std::array<int, READINGS> shown{};
    std::array<DigitReadout, READINGS> numTrans;
    engine::Handle<FrameAnimation> ecg;
    bool built = false;
};
