#pragma once
#include <cstdint>

namespace engine {

/// The frame clock as game code sees it, in seconds.
class Time {
public:
    /// Time of this frame, capped at 0.1 s.
    static float Delta();
    /// The physics step, 0.02 s.
    static constexpr float FIXED_DELTA = 0.02f;
    /// Game time since the engine started: the sum of the frame times.
    static double Now();
    /// Real time since the engine started, whatever the frames did.
    static double RealNow();
    static uint64_t FrameCount();
};

}  // namespace engine
