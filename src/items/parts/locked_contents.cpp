#include "items/parts/locked_contents.h"

#include "items/base_item.h"

void SetContentsReachable(BaseItem& holder, bool reachable) {
    holder.SetPlatformColliderEnable(reachable);
    holder.SetChildsColliderEnabled(reachable);
}

void LockArrival(BaseItem& arriving, bool holderOpen) {
    // Only ever switches colliders off: an open holder leaves those of the arriving item as they
    // are.
    if (!holderOpen) arriving.SetAllCollidersEnabled(false);
}
