#pragma once
#include "engine/component.h"

/// A development aid: the arrow keys move the main camera, the first held of left, right, up, down.
class MapEditor : public engine::Behaviour {
public:
    static constexpr float SPEED = 2.0f;  // world units per second

    void Tick() override;
};
