#pragma once

/// Where a repeating swell stands: 0 at the start of each cycle, 1 half-way, 0 again at its end.
inline float PulsePercent(float cycles) {
    float phase = cycles - static_cast<float>(static_cast<long long>(cycles));
    return phase <= 0.5f ? 2.0f * phase : 2.0f * (1.0f - phase);
}
