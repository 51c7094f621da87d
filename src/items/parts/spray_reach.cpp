/*
 * Collects the component triggers in front of a spray can, ordered by depth, and recolours its
 * mist. `TriggersInFront` does not filter by what a trigger is for, so the caller has to choose
 * among the hits. No state is kept between calls.
 */
#include "items/parts/spray_reach.h"

#include <algorithm>
#include <glm/vec2.hpp>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "framework/consts/layer_const.h"
#include "items/base_item.h"

namespace {
constexpr glm::vec2 MIST_SIZE{3.0f, 0.8f};      // units: the reach of the mist in front of the nozzle
// The x offset is half the mist's width, so the box ends at the can's own x: a can at (10, 2) gets
// a box centred at (8.5, 3.17), from x 7 to 10.
constexpr glm::vec2 MIST_OFFSET{-1.5f, 1.17f};  // from the can's foot to the middle of the mist
}  // namespace

std::vector<engine::Collider*> SprayReach::TriggersInFront(const BaseItem& spray) {
    glm::vec2 centre = glm::vec2(spray.GetNode()->Position()) + MIST_OFFSET;
    std::vector<engine::Collider*> hits =
        engine::PhysicsWorld::OverlapBox(centre, MIST_SIZE, 0.0f, engine::LayerBit(LayerConst::ITEM_COMPONENT));
    // The sort is stable so that hits of equal z keep the order of the physics query.
    std::stable_sort(hits.begin(), hits.end(), [](const engine::Collider* a, const engine::Collider* b) {
        return a->GetNode()->WorldZ() < b->GetNode()->WorldZ();
    });
    return hits;
}

void SprayReach::TintPuffs(engine::Node* mist, Color32 colour) {
    if (!mist) return;
    engine::Color tint = engine::Color::FromBytes(colour.r, colour.g, colour.b, colour.a);
    std::vector<engine::ParticleSystem*> emitters;
    mist->GetComponentsInChildren(emitters, true);
    for (engine::ParticleSystem* emitter : emitters) {
        // Drawn once per emitter and shared by its channels, alpha included: at t 0.25 a green of
        // 0.4 becomes 0.55 and an alpha of 0.6 becomes 0.7.
        float t = engine::Random::Value();  // 0: the spray's colour, 1: white
        emitter->SetStartColor({engine::Lerp(tint.r, 1.0f, t), engine::Lerp(tint.g, 1.0f, t),
                                engine::Lerp(tint.b, 1.0f, t), engine::Lerp(tint.a, 1.0f, t)});
    }
}
