#pragma once
#include "items/base_item.h"

/// A key slot of the treasure key board: it takes the one piece that fits it, and tells the board.
class TreasureKeyBoxItem : public BaseItem {
public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) override;
};
