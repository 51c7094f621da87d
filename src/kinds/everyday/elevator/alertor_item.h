#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// The lift's alarm lamp: a tap sets it ringing, blinking green and red, and another tap quiets it on red.
class AlertorItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// Rings (the configured drag sound, looping) or quiets the alarm, without touching the lamps.
    void SetState(State value);
    /// Red when `val`, green when not.
    void SetLampState(bool val);
    /// Shows or hides the whole alarm; the lift hides it while its doors are shut.
    void SetModelEnabled(bool val);
    State GetState() const { return state; }

private:
    static constexpr float BLINK_SECONDS = 0.3f;

    engine::Handle<engine::Node> red, green;
    State state = State::Close;
    int curIndex = 0;     // blinks so far; odd shows red
    float waitTimer = 0;  // seconds since the last blink
};
