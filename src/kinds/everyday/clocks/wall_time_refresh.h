#pragma once

/// How often a wall clock reads the device's time again: every minute of play counted from the clock's building, not
/// at the minute's turn, so that a clock at rest costs one addition a frame. It may therefore lag by up to a minute.
class WallTimeRefresh {
public:
    static constexpr float SECONDS = 60.0f;

    /// Advances by `dt` seconds; true once a minute has gathered, and then it starts counting again.
    bool Elapsed(float dt) {
        timer += dt;
        if (timer < SECONDS) return false;
        timer = 0;
        return true;
    }

private:
    float timer = 0;  // seconds since the last reading
};
