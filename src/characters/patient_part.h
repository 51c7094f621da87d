#pragma once
#include "items/item_component_trigger.h"

class CharacterItem;

/// Whose body part a contact is: the character's alone, for the kinds that treat, dress or measure a patient but
/// not a baby nor anything else with triggers of its own.
namespace PatientPart {

/// The character that owns `trigger`, or null.
CharacterItem* Owner(const ItemComponentTrigger* trigger);
/// The character that owns `trigger` when it is the part `type`, or null.
CharacterItem* Owner(const ItemComponentTrigger* trigger, ItemComponentTrigger::Type type);

}  // namespace PatientPart
