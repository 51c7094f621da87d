#pragma once
#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class Collider;
}

/// A watering can that pours while it is held. Held with its spout over a pot or a mound whose plant can grow, it grows
/// the plant one stage every two seconds.
class WateringPotItem : public BaseItem {
public:
    static constexpr float TIME_SUM = 2.0f;  // seconds of watering per growth stage

    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

    BaseItem* Target() const { return targetItem.Get(); }

private:
    void ResetTarget();
    void ShowWater(bool val);
    /// The nearest pot or mound under the spout whose plant can grow, by its collider; null when there is none.
    engine::Collider* FindTarget() const;

    engine::Handle<engine::Collider> targetObject;  // the watered holder's collider
    engine::Handle<BaseItem> targetItem;
    float stayTimer = 0;  // seconds watered since the last stage
};
