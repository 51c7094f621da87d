#pragma once
#include "items/base_item.h"

/// Hands out one of the items it makes on each tap, dropped from its "CreatePoint", until as many as it may make are
/// about; then a tap only buzzes.
class ItemCreatorItem : public BaseItem {
public:
    void QuicklyTouch(TouchEventData& touch) override;
};
