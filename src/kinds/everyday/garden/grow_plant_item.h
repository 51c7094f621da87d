#pragma once
#include "items/base_item.h"

/// One growth stage of a plant: watered, it turns into the next stage (its configuration's change id) where it
/// stands, in its pot or mound or on the ground, with a puff and a sparkle. A stage without a change id is grown.
class GrowPlantItem : public BaseItem {
public:
    bool CanGrowUp() const;
    /// The next stage, which takes this item's place and record; null, with this stage left as it is, when the plant
    /// is grown or its next stage cannot be made. This item is gone once a new one is returned.
    BaseItem* GrowUp();

private:
    static constexpr float PUFF_RISE = 0.6f;      // units above the plant's foot
    static constexpr float SPARKLE_RISE = 0.4f;   // units above the plant's foot
    static constexpr float EFFECT_DEPTH = -1.0f;  // in front of the plant
};
