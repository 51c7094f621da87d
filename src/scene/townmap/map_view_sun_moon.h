#pragma once
#include "engine/component.h"
#include "engine/object.h"
#include "scene/townmap/eye_blink.h"

/// The sun by day or the moon by night: its face blinks and its rays turn slowly.
class MapViewSunMoon : public engine::Behaviour {
public:
    static constexpr float LIGHT_SPEED = -10.0f;  // degrees a second: the rays turn clockwise

    void OnFirstFrame() override;
    void Tick() override;

private:
    EyeBlink blink;
    engine::Handle<engine::Node> light;
    float angle = 0.0f;  // of the rays, degrees
};
