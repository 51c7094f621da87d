#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace test_support {

/// Whether `sound` is among the sounds that the driver's log gave.
inline bool Heard(const std::vector<std::string>& sounds, const std::string& sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

}  // namespace test_support
