/*
 * Scales from the size stored on the first frame, not the current one, so the pulses don't
 * compound.
 */
#include "framework/behaviours/zoom_in_out_object.h"

#include "engine/node.h"
#include "engine/time.h"
#include "framework/behaviours/pulse.h"

void ZoomInOutObject::OnFirstFrame() {
    originalScale = GetNode()->LocalScale();
}

void ZoomInOutObject::LateTick() {
    timer1 += engine::Time::Delta() * speed;
    GetNode()->SetLocalScale(originalScale * (1 + range * PulsePercent(timer1)));
}
