/*
 * Picks the frontmost component trigger in a box for a nozzle tool, and recolours the tool's
 * particles. `Nearest` leaves the choice of a fitting target to the caller's predicate; neither
 * function keeps state between calls.
 */
#include "items/parts/nozzle_reach.h"

#include <algorithm>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/render/particle_system.h"
#include "framework/consts/layer_const.h"
#include "items/item_component_trigger.h"

namespace NozzleReach {

engine::Collider* Nearest(glm::vec2 centre, glm::vec2 size,
                          const std::function<bool(const ItemComponentTrigger&)>& accepts) {
    std::vector<engine::Collider*> hits =
        engine::PhysicsWorld::OverlapBox(centre, size, 0.0f, engine::LayerBit(LayerConst::ITEM_COMPONENT));
    // Nearest first; of equal depth the one found first.
    std::stable_sort(hits.begin(), hits.end(), [](const engine::Collider* a, const engine::Collider* b) {
        // A smaller world z counts as nearer: of hits at 0.2 and -0.1, the one at -0.1 is tried
        // first.
        return a->GetNode()->WorldZ() < b->GetNode()->WorldZ();
    });
    for (engine::Collider* hit : hits) {
        const auto* trigger = hit->GetNode()->GetComponent<ItemComponentTrigger>();
        // Colliders without the trigger component are passed over, and the predicate is not asked
        // again once it has accepted one.
        if (trigger && accepts(*trigger)) return hit;
    }
    return nullptr;
}

void TintPuffs(engine::Node* effect, Color32 colour) {
    if (!effect) return;
    engine::Color tint = colour.Tint();
    std::vector<engine::ParticleSystem*> emitters;
    effect->GetComponentsInChildren(emitters, true);
    for (engine::ParticleSystem* emitter : emitters) {
        // One draw per emitter serves all four channels, so the shade stays between the colour and
        // white: red 0.2 with t 0.5 gives 0.6.
        float t = engine::Random::Value();  // 0: the colour, 1: white
        emitter->SetStartColor({engine::Lerp(tint.r, 1.0f, t), engine::Lerp(tint.g, 1.0f, t),
                                engine::Lerp(tint.b, 1.0f, t), engine::Lerp(tint.a, 1.0f, t)});
    }
}

}  // namespace NozzleReach
