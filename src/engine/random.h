#pragma once

namespace engine {

/// The engine's random source as game code sees it: seeded once per run, so that a run replays exactly.
class Random {
public:
    /// A whole number from a to b, both included, each equally likely.
    static int Int(int a, int b);
    /// A real number from a to b, both included.
    static float Range(float a, float b);
    /// A real number from 0 to 1.
    static float Value();
};

}  // namespace engine
