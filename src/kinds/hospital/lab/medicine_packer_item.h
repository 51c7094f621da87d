#pragma once
#include "items/base_item.h"
#include "items/parts/pack_queue.h"

/// The pill packer: a pill that stays on it for 0.6 seconds is packed into its own box, which drops out with the
/// pill hidden inside. Anything else just lies on it.
class MedicinePackerItem : public BaseItem {
public:
    static constexpr float PACK_SECONDS = 0.6f;

    void LateTick() override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    bool IsContainsItem(const BaseItem* item) const;

private:
    void Pack(BaseItem* pill);

    PackQueue waitPackItems;  // the pills waiting
};
