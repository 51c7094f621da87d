/*
 * Steps a blink with each frame's time, after a random first wait.
 */
#include "scene/townmap/map_view_cat.h"

#include "engine/node.h"
#include "engine/time.h"

void MapViewCat::OnCreate() {
    blink.SetEye(GetNode()->Find("Eye"));
    blink.WaitAWhile();
}

void MapViewCat::Tick() {
    blink.Step(engine::Time::Delta());
}
