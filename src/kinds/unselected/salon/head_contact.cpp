/*
 * Times the contact with one character's head: Enter takes the first head and ignores others until
 * it is let go, and Worked adds up the time and returns the character when it is enough.
 */
#include "kinds/unselected/salon/head_contact.h"

#include "characters/character_item.h"
#include "engine/physics/collider.h"
#include "items/collider_data.h"
#include "items/item_component_trigger.h"

void HeadContact::Enter(const ColliderData& c) {
    const ItemComponentTrigger* trigger = c.trigger.Get();
    if (targetObject || !trigger || trigger->type != ItemComponentTrigger::Type::Head) return;
    // A head stand's head takes hats too; only a character or a baby has hair to cut.
    auto* owner = dynamic_cast<CharacterItem*>(trigger->owner.Get());
    if (!owner || !c.coll) return;
    targetObject = c.coll;
    targetItem.Reset(owner);
    stayTime = 0;
}

void HeadContact::Exit(const ColliderData& c) {
    // Another collider leaving does not disturb the head being timed.
    if (targetObject && c.coll == targetObject) Clear();
}

void HeadContact::Clear() {
    targetObject.Reset();
    targetItem.Reset();
    stayTime = 0;
}

CharacterItem* HeadContact::Worked(float dt) {
    CharacterItem* held = targetItem.Get();
    if (!held) return nullptr;
    stayTime += dt;
    if (stayTime <= WORK_SECONDS) return nullptr;
    // Clearing first makes one contact count once; the head must enter again to be worked on
    // again.
    Clear();
    return held;
}
