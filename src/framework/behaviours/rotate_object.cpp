/*
 * Adds up an angle from 0 and sets it as the node's rotation.
 */
#include "framework/behaviours/rotate_object.h"

#include "engine/node.h"
#include "engine/time.h"

void RotateObject::LateTick() {
    float step = speed * engine::Time::Delta();
    curRoration += isLeft ? -step : step;
    GetNode()->SetRotation(curRoration);
}
