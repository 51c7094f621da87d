#include "engine/platform/random_source.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int VALUE_BITS = 24;  // as many steps from 0 to 1 as a float tells apart
constexpr double VALUE_STEPS = static_cast<double>((uint64_t{1} << VALUE_BITS) - 1);

constexpr uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // Spread over the state, so that nearby seeds give unrelated sequences and no seed gives all zeros.
    for (auto& word : state) word = SplitMix64(seed);
}

uint64_t RandomSource::Next() {
    uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

int RandomSource::Int(int a, int b) {
    if (a > b) std::swap(a, b);
    uint64_t count = static_cast<uint64_t>(int64_t{b} - int64_t{a}) + 1;
    // Drawing again below this threshold leaves a whole number of copies of every value, so none is favoured.
    uint64_t threshold = (0 - count) % count;
    uint64_t draw = Next();
    while (draw < threshold) draw = Next();
    return static_cast<int>(int64_t{a} + static_cast<int64_t>(draw % count));
}

double RandomSource::Unit() {
    return static_cast<double>(Next() >> (64 - VALUE_BITS)) / VALUE_STEPS;
}

float RandomSource::Value() {
    return static_cast<float>(Unit());
}

float RandomSource::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    double lower = a;
    double upper = b;
    return std::clamp(static_cast<float>(lower + (upper - lower) * Unit()), a, b);
}

}  // namespace engine
