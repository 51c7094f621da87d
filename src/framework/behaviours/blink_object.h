#pragma once
#include "engine/component.h"

/// An eye that shuts and opens by squashing its height, every 3 to 7 whole seconds.
class BlinkObject : public engine::Behaviour {
public:
    static constexpr int MIN_WAIT = 3;  // seconds
    static constexpr int MAX_WAIT = 7;
    static constexpr float HALF_BLINK = 0.2f;  // seconds to shut, and again to open

    /// The next wait: a whole number of seconds.
    void ResetTime();
    float Waiting() const { return isBlink ? 0 : time; }

    void OnFirstFrame() override;
    void FixedTick() override;

private:
    float time = 0;  // seconds left to wait, or into the blink
    bool isBlink = false;
};
