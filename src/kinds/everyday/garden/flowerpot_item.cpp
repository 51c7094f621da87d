/*
 * Tells the holder about each accepted attach and each release, so its plant follows the pot's
 * children, and refuses a second item.
 */
#include "kinds/everyday/garden/flowerpot_item.h"

bool FlowerpotItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    holder.Attached(item);
    return true;
}

void FlowerpotItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    holder.Released(item);
}

bool FlowerpotItem::CanAttatchItem() {
    return ChildItems().empty() && BaseItem::CanAttatchItem();
}
