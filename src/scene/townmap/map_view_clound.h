#pragma once
#include "engine/component.h"

/// A cloud that drifts left across the whole map and comes round again from the right, at a new height and pace.
/// Positions are in the map's pixels from its parent's origin.
class MapViewClound : public engine::Behaviour {
public:
    static constexpr float MIN_X = -2400.0f;
    static constexpr float MAX_X = 2400.0f;
    static constexpr float MIN_Y = 1280.0f;
    static constexpr float MAX_Y = 1500.0f;
    static constexpr int MIN_SPEED = 20;  // pixels a second
    static constexpr int MAX_SPEED = 39;

    void OnFirstFrame() override;
    void Tick() override;

    float X() const { return curX; }
    float Y() const { return curY; }
    float Speed() const { return speed; }

private:
    /// A new height and pace.
    void NewCourse();

    float curX = 0.0f;
    float curY = 0.0f;
    float speed = 0.0f;
};
