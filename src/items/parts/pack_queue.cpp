/*
 * Keeps a list of items with their waiting times and offers each ripe one to a callback. The
 * callback may call `Remove` on this queue while `Tick` is running, which is why `Tick` walks by
 * index from the back.
 */
#include "items/parts/pack_queue.h"

#include <algorithm>

#include "items/base_item.h"

bool PackQueue::Contains(const BaseItem* item) const {
    return std::any_of(waiting.begin(), waiting.end(), [item](const WaitPackItem& w) { return w.item.Get() == item; });
}

void PackQueue::Add(BaseItem* item) {
    if (item && !Contains(item)) waiting.push_back({engine::Handle<BaseItem>(item), 0.0f});
}

void PackQueue::Remove(const BaseItem* item) {
    auto found =
        std::find_if(waiting.begin(), waiting.end(), [item](const WaitPackItem& w) { return w.item.Get() == item; });
    if (found != waiting.end()) waiting.erase(found);
}

void PackQueue::Tick(float dt, float seconds, const std::function<void(BaseItem*)>& pack) {
    for (size_t i = waiting.size(); i-- > 0;) {
        if (i >= waiting.size()) continue;  // packing a later one took more than one record away
        WaitPackItem& record = waiting[i];
        record.time += dt;
        // The wait must be exceeded, not just reached. Records of items that are gone also stay
        // until then.
        if (record.time <= seconds) continue;
        BaseItem* item = record.item.Get();
        if (!item || item->IsDestroying() || item->GetAttachType() == BaseItem::AttachType::Pack) {
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The record is not erased here: unless the callback removes it, the item is offered again
        // on the next tick. `record` may dangle after this call, so it must not be used below it.
        pack(item);
    }
}
