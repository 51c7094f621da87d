/*
 * Makes a single piece from the first id in the record's createIds, places it at random within the
 * bowl and hangs it on the machine.
 */
#include "kinds/unselected/kitchen/popper_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "framework/consts/game_const.h"
#include "items/depth_system.h"
#include "items/item_registry.h"

BaseItem* PopperItem::CreatePopcorn() {
    ItemRegistry* registry = ItemRegistry::Current();
    const ItemData* config = itemData();
    if (!registry || !config || !config->createIds || config->createIds->empty()) return nullptr;
    // A machine at (2, 1) gives an x from 1.61 to 2.36 and a y from 1 to 1.18.
    glm::vec2 at = glm::vec2(GetNode()->Position()) + glm::vec2(engine::Random::Range(BOWL_LEFT, BOWL_RIGHT),
                                                                engine::Random::Range(BOWL_BOTTOM, BOWL_TOP));
    BaseItem* popcorn = registry->CreateItem(config->createIds->front(), at, GameConst::LAYER_SCENE);
    if (!popcorn) return nullptr;
    AttachItem(popcorn, DepthType::Back, AttachType::Place, false);
    // Sorted only once the piece hangs on the machine.
    if (DepthSystem* depth = popcorn->Depth()) depth->SortBaseNode();
    return popcorn;
}
