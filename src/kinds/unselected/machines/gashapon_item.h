#pragma once
#include "items/base_item.h"

/// A prize capsule: a tap pops it open, and the toy inside drops out in its place.
class GashaponItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
};
