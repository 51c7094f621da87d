#pragma once
#include "engine/component.h"
#include "engine/object.h"

/// The cable car: it runs along its rope between the park's station and the hill's, waits a few seconds at each,
/// and its cabin hangs from an arm that swings while it travels. Positions are in the map's pixels.
class MapViewCableCar : public engine::Behaviour {
public:
    static constexpr float MIN_X = 300.0f;
    static constexpr float MAX_X = 2800.0f;
    static constexpr float SPEED = 50.0f;  // pixels a second
    static constexpr int MIN_WAIT = 2;     // whole seconds at a station
    static constexpr int MAX_WAIT = 4;
    static constexpr float SWING_SPEED = 10.0f;  // degrees a second
    static constexpr float SWING_ANGLE = 8.0f;   // degrees at the top of the swing
    static constexpr float BODY_HANG = 75.0f;    // pixels between the arm's end and the cabin's origin: 0.75 unit

    /// Where it stands and the parts it moves: "Pole1/Pole2" (the arm), its "Point" and the cabin, "Body".
    void OnCreate() override;
    void Tick() override;

    float X() const { return curX; }
    bool IsWaiting() const { return waitTimer > 0.0f; }
    bool MovesLeft() const { return moveLeft; }

private:
    void Swing(float dt);
    void HangBody();

    float curX = 0.0f;
    float defaultY = 0.0f;
    bool moveLeft = false;   // it sets off to the right
    float waitTimer = 0.0f;  // seconds still to wait at a station
    bool isDown = false;     // the arm swings back
    float angle = 0.0f;      // of the arm, degrees
    engine::Handle<engine::Node> pole;
    engine::Handle<engine::Node> polePoint;
    engine::Handle<engine::Node> body;
};
