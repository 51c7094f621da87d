#pragma once
#include "items/base_item.h"

/// A surfboard: lying flat it carries one item, and while it carries one it is not put down on anything else.
class SurfboardItem : public BaseItem {
public:
    bool CanPlacePlatform() override;
    bool CanAttatchItem() override;
};
