#pragma once

/// The tilt of a vessel that pours: it eases towards its pouring angle, or back upright, and snaps once near.
namespace PourTilt {

inline constexpr float RATE = 10.0f;      // share of the way per second
inline constexpr float TOLERANCE = 0.4f;  // degrees within which the tilt snaps

/// The next angle (degrees) from `angle` towards `target` after `dt` seconds.
float Step(float angle, float target, float dt);

}  // namespace PourTilt
