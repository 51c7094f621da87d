#pragma once
#include "items/base_item.h"

/// The face-lift machine's bed: whoever lies down on it shows their face and skin colour in the machine's preview.
class FaceLiftMachineBedItem : public BaseItem {
public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
};
