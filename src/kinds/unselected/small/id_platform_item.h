#pragma once
#include "items/base_item.h"

/// A stand that takes only one item: the one whose id its record's free parameters name.
class IDPlatformItem : public BaseItem {
public:
    bool CanPlaceItem(BaseItem* item) override;
};
