#pragma once
#include "items/base_item.h"

/// The package that the packers make: what is packed in it stays hidden, and a tap opens it, lets the contents drop
/// where the box stood, and the box is gone.
class PackingBoxItem : public BaseItem {
public:
    void QuicklyTouch(TouchEventData& touch) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
};
