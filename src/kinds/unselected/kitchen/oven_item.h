#pragma once
#include "items/parts/anchored_effect.h"
#include "kinds/everyday/containers/container_item.h"

/// An oven: a cupboard that bakes whatever lies in it that can brown, with smoke and a sizzle, open or shut.
class OvenItem : public ContainerItem {
public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void LateTick() override;

    bool IsBaking() const { return isBurn; }
    engine::Node* Smoke() const { return smokeEfc.Get(); }

private:
    void IsBurn(bool val);

    bool isBurn = false;
    AnchoredEffect smokeEfc;  // the record's effect under "Efc"
};
