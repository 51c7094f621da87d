#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

/// The ward's oxygen helper. A tap turns its knob a quarter turn and switches it on or off: on, its reading wanders,
/// its two needles swing at random and bubbles rise; off, it shows "00" and the needles sink back to zero.
class OxygenMachineItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    static constexpr int MIN_NUM = 10;
    static constexpr int MAX_NUM = 99;
    static constexpr float MIN_ANGLE = -60;  // degrees of a needle
    static constexpr float MAX_ANGLE = 60;
    static constexpr float KNOB_OPEN = 0;  // degrees of the knob, on and off
    static constexpr float KNOB_CLOSE = 90;
    static constexpr float KNOB_SPEED = 2;  // turns per second, so a turn takes half a second
    static constexpr float NUM_SECONDS = 0.5f;
    static constexpr float SINK_PER_FRAME = 1;  // degrees a needle falls back each frame when off
    static constexpr float EFFECT_Z = -0.0004f;

    /// One needle's swing: it keeps its step for a while, then draws a new one.
    struct Needle {
        engine::Handle<engine::Node> node;
        float angle = 0;     // degrees
        float timer = 0;     // seconds since the last draw
        float waitTime = 0;  // seconds from one draw to the next
        float addVal = 0;    // degrees per frame
    };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }
    int Number() const { return num; }
    bool IsTurning() const { return isPlayAnim; }
    float NeedleAngle(int i) const { return (i == 0 ? pointer1 : pointer2).angle; }

private:
    void SetState(State val);
    void ShowNumber(int val);
    static void RandomPointerParam(Needle& needle);
    static void StepNeedle(Needle& needle, float dt);

    State state = State::Close;
    int num = 0;
    engine::Handle<engine::Node> btn;
    DigitReadout numTrans;
    Needle pointer1, pointer2;
    float curBtnAngle = 0, originalBtnAngle = 0, targetBtnAngle = 0;  // degrees
    float timer = 0;                                                  // share of the knob's turn done
    bool isPlayAnim = false;
    float numTimer = 0;  // seconds since the reading last moved
};
