#pragma once
#include <glm/vec3.hpp>

#include "engine/component.h"

/// Bobs its node up by `height` units and back, `speed` times a second.
class FloatObject : public engine::Behaviour {
public:
    float height = 1;
    float speed = 5;

    void OnCreate() override;
    void LateTick() override;

private:
    glm::vec3 originalPoint{0};
    float timer1 = 0;  // bobs so far
};
