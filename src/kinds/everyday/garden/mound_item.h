#pragma once
#include "items/base_item.h"
#include "kinds/everyday/garden/plant_holder.h"

/// A garden mound that takes what is let go above it; a plant in it grows when it is watered.
class MoundItem : public BaseItem {
public:
    /// Refuses what is let go below the mound's foot.
    bool CanPlaceItem(BaseItem* item) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    bool CanGrowUp() const { return holder.CanGrowUp(); }
    /// True when its plant grew a stage.
    bool GrowUp();
    GrowPlantItem* Plant() const { return holder.Plant(); }

private:
    PlantHolder holder;
};
