#pragma once
#include "engine/component.h"
#include "scene/townmap/eye_blink.h"

/// A cat on the town map that blinks now and then.
class MapViewCat : public engine::Behaviour {
public:
    void OnCreate() override;
    void Tick() override;

private:
    EyeBlink blink;
};
