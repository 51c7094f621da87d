/*
 * Decides whether a trigger or collider is the head of a character, with one shared test behind
 * both the search and the lookup of the owner.
 */
#include "kinds/unselected/salon/head_in_front.h"

#include "characters/character_item.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "items/item_component_trigger.h"
#include "items/parts/nozzle_reach.h"

namespace HeadInFront {

namespace {

// The trigger's type is not enough: its node must be named "Head" too, and its owner must be a
// CharacterItem that also answers IsCharacter.
CharacterItem* OwnerOf(const ItemComponentTrigger& trigger) {
    if (trigger.type != ItemComponentTrigger::Type::Head || !trigger.GetNode() || trigger.GetNode()->Name() != "Head")
        return nullptr;
    auto* owner = dynamic_cast<CharacterItem*>(trigger.owner.Get());
    return owner && owner->IsCharacter() ? owner : nullptr;
}

}  // namespace

CharacterItem* Owner(const engine::Collider* head) {
    const engine::Node* node = head ? head->GetNode() : nullptr;
    const auto* trigger = node ? node->GetComponent<ItemComponentTrigger>() : nullptr;
    return trigger ? OwnerOf(*trigger) : nullptr;
}

engine::Collider* Find(glm::vec2 centre, glm::vec2 size) {
    return NozzleReach::Nearest(centre, size, [](const ItemComponentTrigger& t) { return OwnerOf(t) != nullptr; });
}

}  // namespace HeadInFront
