#pragma once
#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"

namespace engine {

/// Emits particles from its node's world position; they move in the world and are drawn at the node's world z.
class ParticleSystem : public Behaviour, public Drawable {
public:
    ParticleSystem(EmitterSettings settings, uint64_t seed, SpritePtr sprite = nullptr);

    bool playOnStart = true;

    void Play() { simulation.Play(); }
    void Stop() { simulation.Stop(); }
    /// Stops at once and forgets the living particles, as a pooled effect does before it is handed out again.
    void Clear() { simulation.Clear(); }
    bool IsPlaying() const { return simulation.Emitting(); }
    /// Emitting, or particles still on their way.
    bool IsAlive() const { return simulation.Alive(); }
    bool Looping() const { return simulation.Settings().loop; }
    void SetLooping(bool loop);
    /// The tint of the particles born from now on.
    void SetStartColor(Color color);
    const ParticleSimulation& Simulation() const { return simulation; }

    void OnFirstFrame() override;
    void Tick() override;
    void Submit(DrawContext& context) const override;
    const Drawable* AsDrawable() const override { return this; }
    std::unique_ptr<Component> Clone() const override;

private:
    ParticleSimulation simulation;
    SpritePtr sprite;
    uint64_t seed;
    mutable uint64_t copies = 0;  // so that each copy of a template scatters its own way
};

}  // namespace engine
