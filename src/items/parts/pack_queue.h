#pragma once
#include <functional>
#include <vector>

#include "items/wait_pack_item.h"

class BaseItem;

/// The things waiting on a packer to be packed, in order of arrival: each is packed once it has waited long enough,
/// unless it has gone or been packed meanwhile.
class PackQueue {
public:
    bool Contains(const BaseItem* item) const;
    /// Queues the item unless it waits already.
    void Add(BaseItem* item);
    /// Forgets the first record of the item, if any.
    void Remove(const BaseItem* item);
    /// Ages every record by `dt` seconds, the last first, and hands each item that has waited longer than `seconds`
    /// to `pack`, which packs it or forgets it. Records of items gone or already packed are dropped.
    void Tick(float dt, float seconds, const std::function<void(BaseItem*)>& pack);

private:
    std::vector<WaitPackItem> waiting;
};
