#pragma once
#include <vector>

#include "items/base_item.h"
#include "kinds/unselected/kitchen/smoke_anchors.h"

/// A long grill with several smoke zones side by side: each zone smokes only while something cooks over it.
class GrillItem : public BaseItem {
public:
    enum class State { Normal = 0, Burn = 1 };

    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    void LateTick() override;
    void UpdateFrontDepth() override;

    State GetState() const { return state; }
    const SmokeAnchors& Smoke() const { return smoke; }
    /// Whether the zone of each smoke anchor, from the left, has something cooking over it.
    const std::vector<bool>& SmokeEnableds() const { return smokeEnableds; }

private:
    void CalculateSmokeEnabled();
    void CheckState();

    State state = State::Normal;
    SmokeAnchors smoke;
    std::vector<bool> smokeEnableds;
    std::vector<float> efcIntervals;  // the right edge of each zone: its anchor's local x
};
