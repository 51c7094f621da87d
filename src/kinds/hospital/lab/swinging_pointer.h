#pragma once
#include "engine/object.h"

namespace engine {
class Node;
}

/// A dial's pointer that swings one way and then the other, turning back after a random wait, within -60..60
/// degrees of its rest.
class SwingingPointer {
public:
    static constexpr float MIN_ANGLE = -60.0f;  // degrees
    static constexpr float MAX_ANGLE = 60.0f;

    /// `shortestWait` and `longestWait` in seconds bound each swing one way.
    SwingingPointer(float shortestWait, float longestWait);

    void Find(engine::Node* model, const char* path);
    /// A new swing from the pointer's place, to the left (toward lower angles) or the right.
    void Start(bool toLeft);
    /// Advances the swing timer by `dt` seconds and turns back when the wait is over.
    void Tick(float dt);
    /// Turns by `degrees` in the current direction, clamped to the range, and shows it.
    void Turn(float degrees);
    /// Turns back toward rest by at most `degrees`, and shows it.
    void Settle(float degrees);
    bool MovesLeft() const { return moveLeft; }
    float Angle() const { return angle; }
    engine::Node* Pointer() const { return pointer.Get(); }

private:
    void Show();

    engine::Handle<engine::Node> pointer;
    float shortestWait, longestWait;
    float angle = 0;  // degrees, counter-clockwise
    float timer = 0;  // seconds into the current swing
    float wait = 0;   // seconds that the current swing lasts
    bool moveLeft = false;
};
