/*
 * Draws a loose tyre by its record's id and, when its collisions are checked, first tries to fit
 * it on a car wheel it touches. A fit hands the id to the car and requests this item's removal, so
 * the base class's handling runs only when nothing was fitted.
 */
#include "kinds/unselected/carwash/tyre_item.h"

#include <string>
#include <vector>

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/sprite_assets.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "items/item_registry.h"
#include "kinds/unselected/carwash/car_item.h"

void TyreItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const SpriteAssets* assets = model ? model->GetComponent<SpriteAssets>() : nullptr;
    auto* renderer = model ? model->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!assets || !renderer || !itemData()) return;
    // Id 3 asks for the sprite "tyre_3"; if there is none, the renderer keeps the one it has.
    if (engine::SpritePtr picture = assets->GetSprite("tyre_" + std::to_string(itemData()->tyreId)))
        renderer->sprite = picture;
}

void TyreItem::CheckColls() {
    if (!TryFit()) BaseItem::CheckColls();
}

bool TyreItem::TryFit() {
    if (!itemData()) return false;
    // The loop walks a copy, so a change to itemCompColls while the car swaps its tyre can't upset
    // it.
    for (const ColliderData& c : std::vector<ColliderData>(itemCompColls)) {
        const ItemComponentTrigger* trigger = c.trigger.Get();
        if (!trigger) continue;
        bool isLeft = trigger->type == ItemComponentTrigger::Type::LeftTyre;
        if (!isLeft && trigger->type != ItemComponentTrigger::Type::RightTyre) continue;
        auto* car = dynamic_cast<CarItem*>(trigger->owner.Get());
        if (!car || car->ScriptType() != ItemScriptTypeConst::CAR) continue;
        car->ChangeTyre(isLeft, itemData()->tyreId);
        ItemRegistry::RequestRemoval(Index());
        // Stops at the first wheel, so a tyre touching two is used only once.
        return true;
    }
    return false;
}
