#pragma once
#include "engine/object.h"

class BaseItem;
class GrowPlantItem;

/// The plant that a pot or a mound holds among its children: taken when a growth stage is attached, let go when that
/// stage leaves, and grown in place.
class PlantHolder {
public:
    /// Takes `item` as the plant when it is a growth stage.
    void Attached(BaseItem* item);
    void Released(const BaseItem* item);
    GrowPlantItem* Plant() const { return plant.Get(); }
    bool CanGrowUp() const;
    /// The next stage, which the holder takes as its plant again through its own attach, or null when none grew.
    BaseItem* GrowUp();

private:
    engine::Handle<GrowPlantItem> plant;
};
