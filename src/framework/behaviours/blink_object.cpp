/*
 * Uses one timer for both phases: it counts down the wait, then up through the blink.
 */
#include "framework/behaviours/blink_object.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"

void BlinkObject::ResetTime() {
    time = static_cast<float>(engine::Random::Int(MIN_WAIT, MAX_WAIT));
}

void BlinkObject::OnFirstFrame() {
    ResetTime();
}

void BlinkObject::FixedTick() {
    if (!isBlink) {
        time -= engine::Time::FIXED_DELTA;
        if (time <= 0) {
            time = 0;
            isBlink = true;
        }
        return;
    }
    time += engine::Time::FIXED_DELTA;
    if (time < HALF_BLINK) {
        // Height falls to 0 and rises again: 0.1 s in it is 0.5, at 0.2 s 0, at 0.3 s 0.5.
        GetNode()->SetLocalScale({1, (HALF_BLINK - time) / HALF_BLINK});
    } else if (time < 2 * HALF_BLINK) {
        GetNode()->SetLocalScale({1, (time - HALF_BLINK) / HALF_BLINK});
    } else {
        // Steps needn't land exactly on the end, so full height is set outright.
        GetNode()->SetLocalScale({1, 1});
        isBlink = false;
        ResetTime();
    }
}
