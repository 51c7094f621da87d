/*
 * Draws a pair of shoes from the character's own shoe looks and puts them on a character whose leg
 * they touch. A successful change passes on the shoesId and asks for the item's removal; otherwise
 * the drop goes to BaseItem.
 */
#include "kinds/everyday/clothes/shoes_item.h"

#include <string>
#include <vector>

#include "characters/character_item.h"
#include "characters/character_looks.h"
#include "characters/patient_part.h"
#include "engine/node.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"

void ShoesItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    engine::Node* body = model ? model->Find("Body") : nullptr;
    if (!body || !itemData()) return;
    for (const char* side : {"Left", "Right"}) {
        std::string look = std::string(CharacterLooks::BODY_LOOKS) + "/" + side + "Leg/UpperLeg/LowerLeg/Shoe";
        CharacterLooks::Copy(CharacterLooks::PathOf(look, itemData()->shoesId), body->Find(side), true);
    }
}

void ShoesItem::CheckColls() {
    if (TryPutOn()) return;
    BaseItem::CheckColls();
}

bool ShoesItem::TryPutOn() {
    if (!itemData()) return false;
    float ownY = GetNode()->Position().y;
    // A copy, so that shoes dropped by ChangeShoes cannot disturb the loop through itemCompColls.
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || (trigger->type != ItemComponentTrigger::Type::LeftLeg &&
                         trigger->type != ItemComponentTrigger::Type::RightLeg))
            continue;
        CharacterItem* owner = PatientPart::Character(trigger);
        if (!owner) continue;
        // With the owner at y 1.0, shoes at 1.3 give -0.3 and are skipped, while shoes at 1.1 give
        // -0.1 and go on. Shoes below the origin pass this test at any distance.
        if (owner->GetNode()->Position().y - ownY <= -MAX_DROP_HEIGHT) continue;
        // A refusal moves on to the next trigger, and if none accepts, the base handles the drop.
        if (!owner->ChangeShoes(itemData()->shoesId)) continue;
        ItemRegistry::RequestRemoval(Index());
        return true;
    }
    return false;
}
