#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// The wheelchair: its wheels turn while it is pushed about.
class RideItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;

private:
    static constexpr float TYRE_TURN_SPEED = 180;  // degrees a second, clockwise

    engine::Handle<engine::Node> leftTyre, rightTyre;
    float angle = 0;  // degrees, summed over every push
};
