/*
 * Spawns a pooled effect under an anchor once and afterwards only toggles its looping.
 */
#include "items/parts/anchored_effect.h"

#include <glm/vec3.hpp>

#include "engine/node.h"
#include "framework/consts/path_const.h"
#include "framework/effects/game_pool_manager.h"
#include "items/base_item.h"

void AnchoredEffect::Make(engine::Node* anchor, const std::string& name, std::optional<double> anchorDepth) {
    if (effect || !anchor || name.empty()) return;
    // Runs only while no effect is held: a later call with another depth leaves the anchor alone,
    // yet a failed spawn has already moved it.
    if (anchorDepth) anchor->SetLocalZ(*anchorDepth);
    engine::Node* made = GamePoolManager::Instance().Spawn(PathConst::EFFECT + name);
    if (!made) return;
    made->SetParent(anchor, false);
    made->SetLocalPosition(glm::vec3(0.0f));
    made->SetLocalRotation(0);
    made->SetLocalScale({1.0f, 1.0f});
    effect.Reset(made);
}

void AnchoredEffect::SetLoop(bool on) const {
    if (engine::Node* made = effect.Get()) BaseItem::SetEffectLoop(made, on);
}
