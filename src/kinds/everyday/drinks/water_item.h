#pragma once
#include "items/base_item.h"

/// A bath or a pond: what is dropped into it floats, bobbing at the surface or, for things made to, below it. It
/// laps softly for as long as the place is open.
class WaterItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    /// Also puts what it takes into the water.
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;
    /// World y of the water's area, below which a dropped item may go in; the lowest number when it has none.
    float GetCheckPlaceY() override;

private:
    engine::Node* Area();

    float waterLevel = 0;  // world y of the surface, for what floats under it
};
