#pragma once
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Interpolation with the factor clamped to 0..1.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
inline glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
/// The factor at which value lies between a and b, clamped to 0..1.
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}
/// The signed difference from a to b in degrees, the short way round (-180..180].
inline float DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
/// Angle interpolation that takes the short way.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * std::clamp(t, 0.0f, 1.0f);
}
/// Moves toward the target by at most maxStep, never past it.
inline float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

/// The vector turned counter-clockwise by `radians`.
inline glm::vec2 Rotate(glm::vec2 v, float radians) {
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

/// A colour with components 0..1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                static_cast<float>(a) / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
