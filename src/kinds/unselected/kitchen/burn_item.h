#pragma once
#include "items/base_item.h"
#include "kinds/unselected/kitchen/smoke_anchors.h"

/// A grill plate: it cooks whatever lies on it that can brown, smoking and sizzling for as long as something does.
class BurnItem : public BaseItem {
public:
    enum class State { Normal = 0, Burn = 1 };

    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void LateTick() override;
    void UpdateFrontDepth() override;

    State GetState() const { return state; }
    const SmokeAnchors& Smoke() const { return smoke; }

private:
    void ChangeState(State v);

    State state = State::Normal;
    SmokeAnchors smoke;
};
