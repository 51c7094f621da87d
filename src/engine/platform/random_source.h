#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// One step of a small mixing generator: advances the state and gives 64 bits that nearby states do not resemble. The
/// same on every platform; it spreads seeds and drives the particles.
inline uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

/// A seeded source of random numbers that gives the same sequence for a seed on every run and every platform.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);

    /// A whole number from a to b, both included, each equally likely; the ends may come in either order.
    int Int(int a, int b);
    /// A real number from a to b, both included; the ends may come in either order.
    float Range(float a, float b);
    /// A real number from 0 to 1, both included.
    float Value();
    /// 64 random bits.
    uint64_t Next();

private:
    double Unit();  // 0 to 1 in equal steps, both ends included

    std::array<uint64_t, 4> state{};
};

}  // namespace engine
