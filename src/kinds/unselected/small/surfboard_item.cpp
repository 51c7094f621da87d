/*
 * Allows platform placement without children, and attaching at zero rotation.
 */
#include "kinds/unselected/small/surfboard_item.h"

bool SurfboardItem::CanPlacePlatform() {
    return ChildItems().empty();
}

bool SurfboardItem::CanAttatchItem() {
    return GetRotation() == 0.0f;
}
