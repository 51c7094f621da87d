#pragma once
#include "items/base_item.h"

/// A cot or a cradle: it always takes someone lying down, whatever its lying pose and whoever lies there already.
class BabyBedItem : public BaseItem {
public:
    bool CanLie() override { return true; }
};
