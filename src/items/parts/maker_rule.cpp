/*
 * Decides whether a maker may produce another item and which id it gets. The count comes from the
 * links in the maker's archive record, so it is as current as those links.
 */
#include "items/parts/maker_rule.h"

#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/random.h"
#include "items/base_item.h"
#include "items/item_registry.h"

int MakerRule::MadeCount(const BaseItem& maker) {
    return maker.ArchivePtr() ? static_cast<int>(maker.ArchivePtr()->createIndexs.size()) : 0;
}

bool MakerRule::CanMake(const BaseItem& maker) {
    const ItemData* config = maker.itemData();
    return config && config->createIds && !config->createIds->empty() && HasRoom(maker);
}

bool MakerRule::HasRoom(const BaseItem& maker) {
    const ItemData* config = maker.itemData();
    // The limit is exclusive: with a createAmount of 3, two products leave room for one more and
    // three refuse.
    if (!config || MadeCount(maker) >= config->createAmount) return false;
    // A maker being removed lets its products go on the way out; it must not make new ones then.
    ItemRegistry* registry = ItemRegistry::Current();
    // The registry must return this very object for the index, so a maker it no longer holds is
    // refused too.
    return !maker.GetNode()->IsDestroyQueued() && registry && registry->GetItem(maker.Index()) == &maker;
}

std::string MakerRule::PickId(const BaseItem& maker, bool atRandom) {
    const ItemData* config = maker.itemData();
    if (!config || !config->createIds || config->createIds->empty()) return {};
    const auto& ids = *config->createIds;
    return atRandom ? ids[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(ids.size()) - 1))] : ids.front();
}
