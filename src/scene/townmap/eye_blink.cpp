/*
 * Blinks an eye by squashing its height after a random wait, with one timer that holds the seconds
 * left while waiting and the progress from 0 to 1 during a blink.
 */
#include "scene/townmap/eye_blink.h"

#include "engine/node.h"
#include "engine/random.h"

void EyeBlink::WaitAWhile() {
    blinkTimer = static_cast<float>(engine::Random::Int(MIN_WAIT, MAX_WAIT));
}

void EyeBlink::Step(float deltaSeconds) {
    engine::Node* node = eye.Get();
    if (!node) return;
    if (!isBlink) {
        blinkTimer -= deltaSeconds;
        if (blinkTimer <= 0.0f) {
            isBlink = true;
            blinkTimer = 0.0f;
        }
        return;
    }
    blinkTimer += BLINK_SPEED * deltaSeconds;
    float t = blinkTimer;
    // Full height is set outright, so a frame that overshoots 1 leaves no stretch.
    if (t > 1.0f) {
        node->SetLocalScale({1.0f, 1.0f});
        isBlink = false;
        WaitAWhile();
        return;
    }
    float height = t <= 0.5f ? 1.0f - SHUT_RATE * t : SHUT_HEIGHT + SHUT_RATE * (t - 0.5f);
    node->SetLocalScale({1.0f, height});
}
