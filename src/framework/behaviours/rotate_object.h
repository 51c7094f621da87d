#pragma once
#include "engine/component.h"

/// Spins its node at `speed` degrees a second, clockwise when `isLeft`.
class RotateObject : public engine::Behaviour {
public:
    float speed = 5;
    bool isLeft = false;

    void LateTick() override;

private:
    float curRoration = 0;  // degrees
};
