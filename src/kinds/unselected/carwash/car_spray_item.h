#pragma once
#include "data/color32.h"
#include "engine/object.h"
#include "items/base_item.h"

namespace engine {
class Collider;
}
class CarItem;

/// A can of car paint. Held in front of a car's painted zone it turns the zone towards its own colour, wholly in
/// three seconds; taken away sooner it leaves the zone in the shade it had reached.
class CarSprayItem : public BaseItem {
public:
    static constexpr float PAINT_SECONDS = 3.0f;

    void LateTick() override;
    /// The puffs each take a shade between the paint's colour and white.
    void PlayDragEffect(float z) override;
    void TouchUp(TouchEventData& touch) override;

    CarItem* Target() const { return targetItem.Get(); }
    float StayTime() const { return stayTime; }

private:
    /// The car paint zone nearest in front of the nozzle, or null.
    engine::Collider* ZoneInFront() const;
    void Paint(CarItem* car);

    engine::Handle<engine::Collider> targetObject;
    engine::Handle<CarItem> targetItem;
    float stayTime = 0;  // seconds on the current zone
    Color32 originalColor;
    Color32 newColor{255, 255, 255, 255};
};
