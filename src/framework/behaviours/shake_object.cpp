/*
 * Runs a timed swing as a task on the node's schedule, taking the angle from AngleAt each frame.
 */
#include "framework/behaviours/shake_object.h"

#include "engine/node.h"
#include "engine/time.h"

// The straight pieces join up: 6 degrees at 0.2 s, -6 at 0.6, 6 at 1.0, -6 at 1.4 and 0 at 1.6.
float ShakeObject::AngleAt(float t) {
    if (t < 0.2f) return DEGREES_PER_SECOND * t;
    if (t < 0.6f) return DEGREES_PER_SECOND * (0.4f - t);
    if (t < 1.0f) return DEGREES_PER_SECOND * (t - 0.8f);
    if (t < 1.4f) return DEGREES_PER_SECOND * (1.2f - t);
    if (t < DURATION) return DEGREES_PER_SECOND * (t - 1.6f);
    return 0;
}

void ShakeObject::IsShake(bool) {
    time = 0;
    isShake = true;
    engine::NodeSchedule& schedule = GetNode()->Schedule();
    // Two running tasks would both advance `time`.
    schedule.Stop(task);
    task = schedule.Start(Shake());
}

engine::Task ShakeObject::Shake() {
    while (isShake) {
        co_await engine::EndOfFrame();
        time += engine::Time::Delta();
        GetNode()->SetRotation(AngleAt(time));
        if (time >= DURATION) isShake = false;
    }
}
