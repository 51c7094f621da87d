#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A value drawn evenly between two bounds; equal bounds give a constant.
struct Range {
    float min = 0;
    float max = 0;
};

/// A point of a curve over a particle's life, at a life fraction 0..1.
struct CurveKey {
    float at = 0;
    float value = 1;
};

struct ColorKey {
    float at = 0;
    Color color;
};

/// What an effect emits. The fields read as the keys of an effect file, in their snake_case spelling.
struct EmitterSettings {
    float rate = 10;                      // particles a second while emitting
    int burst = 0;                        // particles at once at the start of each cycle
    float duration = 1;                   // seconds of one cycle
    bool loop = false;                    // start a new cycle when one ends
    Range lifetime{1, 1};                 // seconds
    Range speed{1, 1};                    // world units a second at birth
    float direction = 90;                 // degrees counter-clockwise from +x
    float spread = 360;                   // degrees of the cone around the direction
    float radius = 0;                     // birth places lie in a disc of this radius, world units
    glm::vec2 gravity{0, 0};              // world units a second squared
    float drag = 0;                       // fraction of speed lost per second
    Range size{0.2f, 0.2f};               // world units across at birth
    std::vector<CurveKey> sizeOverLife;   // multiplies the birth size; none keeps it
    Color startColor{1, 1, 1, 1};         // a particle's tint from its birth on, times the colour over its life
    std::vector<ColorKey> colorOverLife;  // with alpha; none keeps white
    Range rotation{0, 0};                 // degrees at birth
    Range spin{0, 0};                     // degrees a second
    std::string sprite;                   // a sprite's name; empty draws a soft round dot
    int maxParticles = 200;
};

struct Particle {
    glm::vec2 position;  // world units
    glm::vec2 velocity;
    float age = 0;  // seconds
    float lifetime = 1;
    float size = 0;
    float rotation = 0;  // degrees
    float spin = 0;
    Color tint{1, 1, 1, 1};  // the start colour it was born with
};

/// A deterministic simulation of one emitter: the same settings, seed and steps give the same particles.
class ParticleSimulation {
public:
    ParticleSimulation(EmitterSettings settings, uint64_t seed);

    void Play();  // starts a cycle, with its burst
    void Stop();  // stops emitting; living particles run out
    void Clear();
    bool Emitting() const { return emitting; }
    bool Alive() const { return emitting || !particles.empty(); }

    /// Ages and moves the particles, then emits at the emitter's world position.
    void Step(float seconds, glm::vec2 origin);
    /// Adds a quad for each particle, oldest first, in the texture and rect given (for the dot, its whole texture).
    void Submit(DrawList& list, const Texture* texture, const TexRect& rect, double z) const;

    std::span<const Particle> Particles() const { return particles; }
    const EmitterSettings& Settings() const { return settings; }
    /// New settings for the particles to come; the living ones keep what they were born with.
    void SetSettings(EmitterSettings value) { settings = std::move(value); }
    float SizeAt(float lifeFraction) const;
    Color ColorAt(float lifeFraction) const;

private:
    float Random();  // 0..1
    float Pick(const Range& range) { return range.min + (range.max - range.min) * Random(); }
    void Emit(glm::vec2 origin);

    EmitterSettings settings;
    uint64_t state;
    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float cycleTime = 0;  // seconds into the current cycle
    float owed = 0;       // fraction of a particle carried to the next step
};

}  // namespace engine
