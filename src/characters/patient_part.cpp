#include "characters/patient_part.h"

#include "characters/character_item.h"
#include "framework/consts/item_script_type_const.h"

namespace PatientPart {

CharacterItem* Owner(const ItemComponentTrigger* trigger) {
    BaseItem* owner = trigger ? trigger->owner.Get() : nullptr;
    if (!owner || owner->ScriptType() != ItemScriptTypeConst::CHARACTER) return nullptr;
    return dynamic_cast<CharacterItem*>(owner);
}

CharacterItem* Owner(const ItemComponentTrigger* trigger, ItemComponentTrigger::Type type) {
    return trigger && trigger->type == type ? Owner(trigger) : nullptr;
}

}  // namespace PatientPart
