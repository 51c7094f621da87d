#pragma once
#include "items/base_item.h"

/// A swim ring that carries a baby and nothing else.
class SwimRingItem : public BaseItem {
public:
    bool CanPlaceItem(BaseItem* item) override;
};
