#pragma once
#include "items/base_item.h"
#include "kinds/everyday/garden/plant_holder.h"

/// A flower pot that holds one thing at a time; a plant in it grows when it is watered.
class FlowerpotItem : public BaseItem {
public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;
    bool CanAttatchItem() override;

    bool CanGrowUp() const { return holder.CanGrowUp(); }
    void GrowUp() { holder.GrowUp(); }
    GrowPlantItem* Plant() const { return holder.Plant(); }

private:
    PlantHolder holder;
};
