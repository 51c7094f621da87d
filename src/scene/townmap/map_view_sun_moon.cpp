/*
 * Steps a blink and turns the rays by an angle it accumulates itself.
 */
#include "scene/townmap/map_view_sun_moon.h"

#include "engine/node.h"
#include "engine/time.h"

void MapViewSunMoon::OnFirstFrame() {
    blink.SetEye(GetNode()->Find("Eye"));
    blink.WaitAWhile();
    light.Reset(GetNode()->Find("Light"));
    // Goes on from the rays' present rotation, so the first step does not jump.
    if (engine::Node* rays = light.Get()) angle = rays->Rotation();
}

void MapViewSunMoon::Tick() {
    float dt = engine::Time::Delta();
    blink.Step(dt);
    if (engine::Node* rays = light.Get()) {
        angle += LIGHT_SPEED * dt;
        rays->SetRotation(angle);
    }
}
