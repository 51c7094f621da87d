#pragma once
#include "engine/object.h"

namespace engine {
class Node;
}

/// An eye that shuts to a tenth of its height and opens again in 0.2 s, every 3 or 4 whole seconds, by squashing
/// its node's height.
class EyeBlink {
public:
    static constexpr float BLINK_SPEED = 5.0f;  // of the blink's timer, per second
    static constexpr float SHUT_RATE = 1.8f;    // height lost per unit of the timer while shutting
    static constexpr float SHUT_HEIGHT = 0.1f;  // of the eye, when it is shut
    static constexpr int MIN_WAIT = 3;          // seconds between blinks
    static constexpr int MAX_WAIT = 4;

    /// Nothing blinks without an eye.
    void SetEye(engine::Node* node) { eye.Reset(node); }
    /// The first blink comes after this many seconds (0: at once).
    void Wait(float seconds) { blinkTimer = seconds; }
    /// A random wait of 3 or 4 s.
    void WaitAWhile();
    void Step(float deltaSeconds);

private:
    engine::Handle<engine::Node> eye;
    bool isBlink = false;
    float blinkTimer = 0.0f;  // seconds to the next blink; while blinking, 0 to 1 through the blink
};
