#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

namespace playtest {

/// The clock that the measuring commands time with.
using Clock = std::chrono::steady_clock;

/// A span of the clock in milliseconds.
inline double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// The middle of the figures (the upper of the two middles of an even count); 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace playtest
