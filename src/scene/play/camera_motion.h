#pragma once

/// The play camera's sideways motion that the fingers set going: a glide after a flick, a steady scroll while an item
/// is dragged at a screen edge, and an ease towards a finger's target. Velocities are in world units per second.
struct CameraMotion {
    enum class CameraMoveType { Static = 0, Interia = 1, Uniform = 2, Follow = 3 };

    static constexpr float FLICK_SPEED = 15.0f;        // a release faster than this glides on
    static constexpr float GLIDE_DECAY = 2.0f;         // per second, of the glide's speed
    static constexpr float GLIDE_BRAKE_SPEED = 14.0f;  // below it the glide loses BRAKE_STEP a frame
    static constexpr float GLIDE_BRAKE_STEP = 1.0f;
    static constexpr float GLIDE_STOP_SPEED = 2.0f;
    static constexpr float FOLLOW_SECONDS = 0.03f;     // a frame this long lands on the target
    static constexpr float EDGE_AREA = 0.2f;           // share of the screen width at each edge that scrolls
    static constexpr float EDGE_SPEED_PIXELS = 25.0f;  // pixels inside the edge zone per unit of speed

    /// The camera x after one frame of `seconds` from x.
    float Step(float x, float seconds);
    /// Lets the camera glide on when the last speed was a flick, else eases it to the target.
    void Release(float target);
    void Stop();

    CameraMoveType cameraMoveType = CameraMoveType::Static;
    float cameraMoveV = 0.0f;
    float targetCameraX = 0.0f;
};
