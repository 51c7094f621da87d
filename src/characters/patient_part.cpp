/*
 * Narrows a trigger to the character that owns it; a null trigger, a missing owner, a wrong part
 * or another kind of owner gives null.
 */
#include "characters/patient_part.h"

#include "characters/character_item.h"
#include "framework/consts/item_script_type_const.h"

namespace PatientPart {

BaseItem* Owner(const ItemComponentTrigger* trigger) {
    BaseItem* owner = trigger ? trigger->owner.Get() : nullptr;
    return owner && owner->ScriptType() == ItemScriptTypeConst::CHARACTER ? owner : nullptr;
}

BaseItem* Owner(const ItemComponentTrigger* trigger, ItemComponentTrigger::Type type) {
    return trigger && trigger->type == type ? Owner(trigger) : nullptr;
}

CharacterItem* Character(const ItemComponentTrigger* trigger) {
    // A null owner casts to null, so callers need a single test.
    return dynamic_cast<CharacterItem*>(Owner(trigger));
}

CharacterItem* Character(const ItemComponentTrigger* trigger, ItemComponentTrigger::Type type) {
    return dynamic_cast<CharacterItem*>(Owner(trigger, type));
}

}  // namespace PatientPart
