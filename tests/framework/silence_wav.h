#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

/// A second of silence as a WAV file's bytes: 16-bit mono samples at 22050 Hz.
inline std::string SilenceWav() {
    constexpr uint32_t RATE = 22050;
    constexpr uint32_t BYTES = RATE * 2;
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + BYTES);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // plain samples
    u16(1);  // one channel
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(BYTES);
    out.append(BYTES, '\0');
    return out;
}

inline void WriteSilence(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << SilenceWav();
}
