/*
 * Ties a ParticleSimulation to a node: each tick steps it from the node's position, and each
 * submit draws it at the node's depth.
 */
#include "engine/render/particle_system.h"

#include "engine/node.h"
#include "engine/time.h"

namespace engine {

ParticleSystem::ParticleSystem(EmitterSettings settings, uint64_t randomSeed, SpritePtr picture)
    : simulation(std::move(settings), randomSeed), sprite(std::move(picture)), seed(randomSeed) {}

void ParticleSystem::SetStartColor(Color color) {
    // Settings are replaced as a whole, so the current ones are copied and changed; the running
    // cycle and living particles go on.
    EmitterSettings settings = simulation.Settings();
    settings.startColor = color;
    simulation.SetSettings(std::move(settings));
}

void ParticleSystem::SetLooping(bool loop) {
    EmitterSettings settings = simulation.Settings();
    if (settings.loop == loop) return;
    settings.loop = loop;
    simulation.SetSettings(std::move(settings));
}

void ParticleSystem::OnFirstFrame() {
    if (playOnStart) simulation.Play();
}

void ParticleSystem::Tick() {
    glm::vec3 at = GetNode()->Position();
    simulation.Step(Time::Delta(), {at.x, at.y});
}

void ParticleSystem::Submit(DrawContext& context) const {
    // Without a textured sprite the soft dot is used, its empty rect meaning the whole texture;
    // with neither, nothing is drawn.
    if (sprite && sprite->texture)
        simulation.Submit(context.list, sprite->texture.get(), sprite->rect, GetNode()->WorldZ());
    else if (context.softDot)
        simulation.Submit(context.list, context.softDot, {}, GetNode()->WorldZ());
}

std::unique_ptr<Component> ParticleSystem::Clone() const {
    constexpr uint64_t SEED_STEP = 0x9E3779B97F4A7C15ull;  // spreads the seeds of successive copies
    // The copy takes the current settings but starts with no particles and not yet playing.
    auto copy = std::make_unique<ParticleSystem>(simulation.Settings(), seed + SEED_STEP * ++copies, sprite);
    copy->playOnStart = playOnStart;
    return copy;
}

}  // namespace engine
