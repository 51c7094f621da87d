#pragma once
#include <glm/vec2.hpp>

#include "engine/component.h"

/// Pulses its node's scale: each pulse takes 1 / speed seconds and swells by 1 + range at its middle.
class ZoomInOutObject : public engine::Behaviour {
public:
    float speed = 1;
    float range = 0;

    void OnFirstFrame() override;
    void LateTick() override;

private:
    glm::vec2 originalScale{1, 1};
    float timer1 = 0;  // pulses so far
};
