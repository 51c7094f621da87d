#pragma once
#include "items/item_component_trigger.h"

class BaseItem;
class CharacterItem;

/// Whose body part a contact is: a character's alone, for the kinds that treat, dress or measure a patient but not a
/// baby nor anything else with triggers of its own.
namespace PatientPart {

/// The owner of `trigger` when it has the character's script type, or null.
BaseItem* Owner(const ItemComponentTrigger* trigger);
/// The same, when `trigger` is the part `type`.
BaseItem* Owner(const ItemComponentTrigger* trigger, ItemComponentTrigger::Type type);
/// That owner as the character it is, or null.
CharacterItem* Character(const ItemComponentTrigger* trigger);
CharacterItem* Character(const ItemComponentTrigger* trigger, ItemComponentTrigger::Type type);

}  // namespace PatientPart
