#pragma once
#include "engine/component.h"
#include "engine/schedule.h"

/// Two and a half swings of 6 degrees each way over 1.6 seconds.
class ShakeObject : public engine::Behaviour {
public:
    static constexpr float DURATION = 1.6f;          // seconds
    static constexpr float DEGREES_PER_SECOND = 30;  // of the swing

    /// Starts the shake again from 0 degrees, whatever the flag says.
    void IsShake(bool val);
    bool Shaking() const { return isShake; }
    /// The swing's angle after `seconds` of shaking.
    static float AngleAt(float seconds);

private:
    engine::Task Shake();

    bool isShake = false;
    float time = 0;
    engine::ScheduleId task = 0;
};
