#include "operation/operation_component.h"

#include <string>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/schedule.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/effect_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/game_pool_manager.h"
#include "items/touch_event_data.h"
#include "operation/operation_displayer_item.h"

namespace {

constexpr const char* BACK_BUTTON = "BtnBack";

}  // namespace

void OperationComponent::OnRemove() {
    for (const engine::Handle<engine::Node>& effect : efcs)
        if (engine::Node* shown = effect.Get()) GamePoolManager::Instance().Despawn(shown);
    efcs.clear();
}

engine::Collider* OperationComponent::CastAt(glm::vec2 point, int layer) const {
    // Other items' parts share the default layer: only the parts of this copy count.
    for (const engine::RaycastHit& hit :
         engine::PhysicsWorld::Raycast(point, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE, engine::LayerBit(layer)))
        if (hit.collider && hit.collider->GetNode()->IsDescendantOf(GetNode())) return hit.collider;
    return nullptr;
}

engine::Node* OperationComponent::Part(const char* path) const {
    return GetNode()->Find(path);
}

void OperationComponent::FindBackButton() {
    btnBack.Reset(Part(BACK_BUTTON));
}

bool OperationComponent::IsBackButton(const engine::Collider* hit) {
    if (!hit || !btnBack || hit->GetNode() != btnBack.Get()) return false;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (OperationDisplayerItem* display = displayer.Get()) display->ChangeType(OperationDisplayerItem::Type::Main);
    return true;
}

void OperationComponent::ShowFinished(glm::vec3 world) {
    AudioManager::Instance().PlaySound(AudioConst::BLINK);
    // The sparkle's time is kept by this copy, not by the pool, so that it ends with the game whatever comes first.
    engine::Node* effect = GamePoolManager::Instance().Spawn(std::string(PathConst::EFFECT) + EffectConst::BLINK_1);
    if (!effect) return;
    world.z += static_cast<float>(SPARKLE_Z);
    effect->SetPosition(world);
    effect->SetLocalScale(glm::vec2(1.0f));
    // A copy that comes back from the pool still holds the particles of its last showing, where that was.
    std::vector<engine::ParticleSystem*> emitters;
    effect->GetComponentsInChildren(emitters, true);
    for (engine::ParticleSystem* emitter : emitters) {
        emitter->Clear();
        emitter->Play();
    }
    effect->SetParent(GetNode(), true);
    engine::Handle<engine::Node> shown(effect);
    efcs.push_back(shown);
    GetNode()->Schedule().Invoke(FINISHED_SECONDS, [shown] {
        if (engine::Node* sparkle = shown.Get()) GamePoolManager::Instance().Despawn(sparkle);
    });
}
