#pragma once
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <vector>

#include "characters/character_item.h"
#include "engine/node.h"
#include "items/item_component_trigger.h"

/// The world point of a person's body part of that type, where a tool held to it meets her; a failure of the test,
/// and the origin, when she has no such part.
inline glm::vec2 BodyPartAt(CharacterItem* person, ItemComponentTrigger::Type type) {
    std::vector<ItemComponentTrigger*> triggers;
    person->GetNode()->GetComponentsInChildren(triggers, true);
    for (ItemComponentTrigger* trigger : triggers)
        if (trigger->type == type) return glm::vec2(trigger->GetNode()->Position());
    ADD_FAILURE() << "no such part";
    return glm::vec2(0);
}
