#pragma once
#include "items/base_item.h"

/// The stretcher: a patient lies on it, and it goes only into the ambulance's rear box or the lift.
class StretcherItem : public BaseItem {
public:
    bool CanPlaceOnPlatform(BaseItem* platform) override;
};
