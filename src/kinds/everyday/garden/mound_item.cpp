/*
 * Accepts items let go at or above its foot and keeps the holder's plant in step with its
 * children. GrowUp tells the caller whether a stage was really gained.
 */
#include "kinds/everyday/garden/mound_item.h"

#include "engine/node.h"

bool MoundItem::CanPlaceItem(BaseItem* item) {
    if (!item || item->GetNode()->Position().y < GetNode()->Position().y) return false;
    return BaseItem::CanPlaceItem(item);
}

bool MoundItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    holder.Attached(item);
    return true;
}

void MoundItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    holder.Released(item);
}

bool MoundItem::GrowUp() {
    return holder.GrowUp() != nullptr;
}
