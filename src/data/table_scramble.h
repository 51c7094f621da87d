#pragma once
#include <cstdint>
#include <vector>

/// The configuration tables ship with one byte changed, so that they are not read as plain records by accident. The
/// change is its own inverse: the bake applies it once, the game once more before parsing.
namespace TableScramble {

inline constexpr size_t POSITION = 4;  // the first byte after the record count
inline constexpr uint8_t MASK = 0xA5;

inline std::vector<uint8_t>& DeEncrypt(std::vector<uint8_t>& bytes) {
    if (bytes.size() > POSITION) bytes[POSITION] ^= MASK;
    return bytes;
}

}  // namespace TableScramble
