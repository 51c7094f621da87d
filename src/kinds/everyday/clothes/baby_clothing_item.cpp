/*
 * Dresses a baby whose body the garment touches, and draws both the folded picture and the
 * unfolded look from one topsId. GarmentItem::Init has to come first, because it finds the nodes
 * that the later steps fill; InitBody then waits for the first unfold. When no baby takes part in
 * the contact, CheckColls hands the drop on to BaseItem.
 */
#include "kinds/everyday/clothes/baby_clothing_item.h"

#include <vector>

#include "characters/baby_item.h"
#include "characters/character_looks.h"
#include "data/archive_object.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"

namespace {
constexpr int NO_PRINT = 0;

}  // namespace

void BabyClothingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    GarmentItem::Init(std::move(data));
    if (itemData()) SetFoldSprite(itemData()->topsId);
}

void BabyClothingItem::InitBody() {
    if (body && itemData())
        CharacterLooks::Copy(CharacterLooks::PathOf(CharacterLooks::BABY_CLOTHING_LOOKS, itemData()->topsId),
                             body.Get(), true);
}

void BabyClothingItem::CheckColls() {
    if (ChildItems().empty() && TryDressBaby()) return;
    BaseItem::CheckColls();
}

bool BabyClothingItem::TryDressBaby() {
    // Loops over a copy, so a change to itemCompColls during ChangeTops cannot invalidate the
    // iteration.
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger || trigger->type != ItemComponentTrigger::Type::Body) continue;
        auto* baby = dynamic_cast<BabyItem*>(trigger->owner.Get());
        if (!baby || baby->ScriptType() != ItemScriptTypeConst::BABY) continue;
        // A refusal leaves the item in place, yet it still ends the search and skips the base
        // handling.
        if (baby->ChangeTops(this)) ItemRegistry::RequestRemoval(Index());
        return true;
    }
    return false;
}

void BabyClothingItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::TOPS_ICON_ID, NO_PRINT);
}
