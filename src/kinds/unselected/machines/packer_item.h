#pragma once
#include "items/base_item.h"
#include "items/parts/pack_queue.h"

/// The packer: anything that stays on it for 0.6 seconds is packed into one of the boxes its configuration names,
/// which drops where the thing lay, with it hidden inside. A packing box is never packed again.
class PackerItem : public BaseItem {
public:
    static constexpr float PACK_SECONDS = 0.6f;

    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

private:
    void Pack(BaseItem* item);

    PackQueue waitPackItems;
};
