/*
 * Simulates one emitter's particles and turns them into quads. Play arms a burst and resets the
 * cycle; each Step then ages, moves and removes the living before emitting new ones, so a newborn
 * first moves in the next Step. Random values come from a single seeded state, which makes the
 * order of the draws part of the result. Submit reads the particles without changing them.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/platform/random_source.h"

namespace engine {
namespace {

constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float at, Value fallback, Get get) {
    // Keys must be in ascending order. With values 1 at 0 and 0 at 1, sampling at 0.25 gives 1 +
    // (0 - 1) * 0.25 = 0.75; outside the keys the nearest end value holds.
    if (keys.empty()) return fallback;
    if (at <= keys.front().at) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (at > keys[i].at) continue;
        float span = keys[i].at - keys[i - 1].at;
        float t = span > 0 ? (at - keys[i - 1].at) / span : 1.0f;
        return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
    }
    return get(keys.back());
}

struct Rgba {
    float r, g, b, a;
    Rgba operator+(const Rgba& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Rgba operator-(const Rgba& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

}  // namespace

ParticleSimulation::ParticleSimulation(EmitterSettings emitter, uint64_t seed)
    : settings(std::move(emitter)), state(seed) {
    particles.reserve(static_cast<size_t>(std::max(0, settings.maxParticles)));
}

float ParticleSimulation::Random() {
    uint64_t z = SplitMix64(state);
    // The top 24 bits fit a float exactly, so the result reaches 0 but stays below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSimulation::Play() {
    emitting = true;
    burstDue = true;
    cycleTime = 0;
    owed = 0;
}

void ParticleSimulation::Stop() {
    emitting = false;
}

void ParticleSimulation::Clear() {
    particles.clear();
    emitting = false;
}

void ParticleSimulation::Emit(glm::vec2 origin) {
    // A full pool drops the birth before any random draw, so the random state does not advance.
    if (particles.size() >= static_cast<size_t>(std::max(0, settings.maxParticles))) return;
    Particle p;
    float angle = (settings.direction + (Random() - 0.5f) * settings.spread) * DEGREES;
    float place = Random() * 2 * std::numbers::pi_v<float>;
    // The square root spreads births evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    float distance = settings.radius * std::sqrt(Random());
    p.position = origin + glm::vec2{std::cos(place), std::sin(place)} * distance;
    p.velocity = glm::vec2{std::cos(angle), std::sin(angle)} * Pick(settings.speed);
    // The floor keeps the division by lifetime in Submit finite.
    p.lifetime = std::max(Pick(settings.lifetime), 0.001f);
    p.size = Pick(settings.size);
    p.rotation = Pick(settings.rotation);
    p.spin = Pick(settings.spin);
    p.tint = settings.startColor;
    particles.push_back(p);
}

void ParticleSimulation::Step(float seconds, glm::vec2 origin) {
    if (seconds < 0) return;
    // Drag 2 over 0.1 seconds keeps 0.8 of the velocity; the clamp stops a long step from
    // reversing it.
    float keep = std::max(0.0f, 1.0f - settings.drag * seconds);
    for (Particle& p : particles) {
        p.age += seconds;
        p.velocity = (p.velocity + settings.gravity * seconds) * keep;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting) return;

    float cycle = settings.duration > 0 ? settings.duration : INFINITY;  // no duration emits for as long as it plays
    float left = seconds;
    // One long step may span several cycles, each pass using up the part of the time that fits in
    // the current one.
    while (emitting) {
        if (burstDue) {
            for (int i = 0; i < settings.burst; ++i) Emit(origin);
            burstDue = false;
        }
        float step = std::min(left, cycle - cycleTime);
        // At rate 10, a step of 0.25 seconds owes 2.5 particles: two are born and 0.5 carries
        // over.
        owed += settings.rate * step;
        for (; owed >= 1; owed -= 1) Emit(origin);
        cycleTime += step;
        left -= step;
        if (cycleTime < cycle) break;
        if (!settings.loop) {
            emitting = false;
            break;
        }
        cycleTime = 0;
        burstDue = true;
        // When the time ends exactly on a cycle's end, the next burst waits for the next Step.
        if (left <= 0) break;
    }
}

float ParticleSimulation::SizeAt(float lifeFraction) const {
    return Sample(settings.sizeOverLife, lifeFraction, 1.0f, [](const CurveKey& k) { return k.value; });
}

Color ParticleSimulation::ColorAt(float lifeFraction) const {
    Rgba c = Sample(settings.colorOverLife, lifeFraction, Rgba{1, 1, 1, 1}, [](const ColorKey& k) {
        return Rgba{k.color.r, k.color.g, k.color.b, k.color.a};
    });
    return {c.r, c.g, c.b, c.a};
}

void ParticleSimulation::Submit(DrawList& list, const Texture* texture, const TexRect& rect, double z) const {
    for (const Particle& p : particles) {
        float life = p.age / p.lifetime;
        float half = p.size * SizeAt(life) * 0.5f;
        if (half <= 0) continue;
        float angle = p.rotation * DEGREES;
        glm::vec2 across = glm::vec2{std::cos(angle), std::sin(angle)} * half;
        // This is across turned a quarter counter-clockwise, so the quad stays square at any
        // rotation.
        glm::vec2 up{-across.y, across.x};
        Quad quad;
        quad.corners = {p.position - across + up, p.position + across + up, p.position + across - up,
                        p.position - across - up};
        quad.texture = texture;
        quad.rect = rect;
        quad.color = Multiply(p.tint, ColorAt(life));
        quad.z = z;
        list.Add(quad);
    }
}

}  // namespace engine
