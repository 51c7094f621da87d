#include "kinds/unselected/salon/head_in_front.h"

#include <algorithm>
#include <vector>

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/layer_const.h"
#include "items/item_component_trigger.h"

namespace HeadInFront {

CharacterItem* Owner(const engine::Collider* head) {
    const engine::Node* node = head ? head->GetNode() : nullptr;
    if (!node || node->Name() != "Head") return nullptr;
    const auto* trigger = node->GetComponent<ItemComponentTrigger>();
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Head) return nullptr;
    auto* owner = dynamic_cast<CharacterItem*>(trigger->owner.Get());
    return owner && owner->IsCharacter() ? owner : nullptr;
}

engine::Collider* Find(glm::vec2 centre, glm::vec2 size) {
    std::vector<engine::Collider*> hits =
        engine::PhysicsWorld::OverlapBox(centre, size, 0.0f, engine::LayerBit(LayerConst::ITEM_COMPONENT));
    // Nearest first; of equal depth the one found first.
    std::stable_sort(hits.begin(), hits.end(), [](const engine::Collider* a, const engine::Collider* b) {
        return a->GetNode()->WorldZ() < b->GetNode()->WorldZ();
    });
    for (engine::Collider* hit : hits)
        if (Owner(hit)) return hit;
    return nullptr;
}

}  // namespace HeadInFront
