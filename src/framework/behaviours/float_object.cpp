/*
 * Sets the node's position afresh each frame from the place stored at creation, so rounding errors
 * don't add up.
 */
#include "framework/behaviours/float_object.h"

#include "engine/node.h"
#include "engine/time.h"
#include "framework/behaviours/pulse.h"

void FloatObject::OnCreate() {
    originalPoint = GetNode()->LocalPosition();
}

void FloatObject::LateTick() {
    timer1 += engine::Time::Delta() * speed;
    GetNode()->SetLocalPosition(originalPoint + glm::vec3(0, height * PulsePercent(timer1), 0));
}
