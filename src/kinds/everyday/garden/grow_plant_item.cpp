/*
 * Replaces a plant with its next stage through the registry, then puts the new item back in the
 * old one's place. The placement has to be read before the change, because this item is gone
 * afterwards.
 */
#include "kinds/everyday/garden/grow_plant_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "items/depth_system.h"
#include "items/item_registry.h"
#include "items/parts/item_making.h"

bool GrowPlantItem::CanGrowUp() const {
    return itemData() && !itemData()->changeId.empty();
}

BaseItem* GrowPlantItem::GrowUp() {
    ItemRegistry* registry = ItemRegistry::Current();
    if (!CanGrowUp() || !registry) return nullptr;
    BaseItem* holder = ParentItem();
    DepthType depthType = Depth()->GetDepthType();
    AttachType heldAs = GetAttachType();
    glm::vec3 at = GetNode()->Position();
    BaseItem* grown = registry->ChangeItem(this, itemData()->changeId);  // this stage is removed when it succeeds
    if (!grown) return nullptr;
    // Attaching through the holder also lets a pot or mound register the new stage as its plant.
    if (holder)
        holder->AttachItem(grown, depthType, heldAs, true);
    else
        grown->DropDown(glm::vec2(at), true);
    DepthSystem* depth = grown->Depth();
    (depth->BaseNode() ? depth->BaseNode() : depth)->SortSelf(true);
    ItemMaking::Pop(at + glm::vec3(0, PUFF_RISE, EFFECT_DEPTH), ItemMaking::PUFF_SECONDS);
    ItemMaking::Sparkle(at + glm::vec3(0, SPARKLE_RISE, EFFECT_DEPTH), ItemMaking::SPARKLE_SECONDS);
    return grown;
}
