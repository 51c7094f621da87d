#include "items/parts/bin_mouth.h"

#include "engine/node.h"
#include "items/base_item.h"

void BinMouth::Find(engine::Node* model) {
    if (model) point.Reset(model->Find("DestroyPoint"));
}

// Compares heights only: an item level with the point passes, however far to the side it is.
bool BinMouth::ComesFromAbove(const BaseItem* item) const {
    if (!item || !point) return false;
    return item->GetNode()->Position().y >= point->Position().y;
}
