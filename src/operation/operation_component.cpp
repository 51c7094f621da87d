#include "operation/operation_component.h"

#include <algorithm>
#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/effect_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/effect_manager.h"
#include "framework/effects/game_pool_manager.h"
#include "operation/operation_displayer_item.h"

void OperationComponent::OnRemove() {
    for (const engine::Handle<engine::Node>& effect : efcs)
        if (engine::Node* shown = effect.Get()) GamePoolManager::Instance().Despawn(shown);
    efcs.clear();
}

size_t OperationComponent::ShownSparkles() const {
    return static_cast<size_t>(std::count_if(efcs.begin(), efcs.end(), [this](const engine::Handle<engine::Node>& e) {
        return e && e->ActiveInHierarchy() && e->IsDescendantOf(GetNode());
    }));
}

engine::Collider* OperationComponent::CastAt(glm::vec2 point, int layer) const {
    // Other items' parts share the default layer: only the parts of this copy count.
    for (const engine::RaycastHit& hit :
         engine::PhysicsWorld::Raycast(point, glm::vec2(0.0f), TOUCH_CAST_DISTANCE, engine::LayerBit(layer)))
        if (hit.collider && hit.collider->GetNode()->IsDescendantOf(GetNode())) return hit.collider;
    return nullptr;
}

engine::Node* OperationComponent::Part(const char* path) const {
    return GetNode()->Find(path);
}

bool OperationComponent::IsBackButton(const engine::Collider* hit) {
    if (!hit || !btnBack || hit->GetNode() != btnBack.Get()) return false;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (OperationDisplayerItem* display = displayer.Get()) display->ChangeType(OperationDisplayerItem::Type::Main);
    return true;
}

void OperationComponent::ShowFinished(glm::vec3 world) {
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    world.z += static_cast<float>(SPARKLE_Z);
    engine::Node* effect = EffectManager::Instance().ShowEffect(std::string(PathConst::EFFECT) + EffectConst::BLINK_1,
                                                                world, FINISHED_SECONDS);
    if (!effect) return;
    // A copy that comes back from the pool still holds the particles of its last showing, where that was.
    std::vector<engine::ParticleSystem*> emitters;
    effect->GetComponentsInChildren(emitters, true);
    for (engine::ParticleSystem* emitter : emitters) {
        emitter->Clear();
        emitter->Play();
    }
    effect->SetParent(GetNode(), true);
    efcs.emplace_back(effect);
}
