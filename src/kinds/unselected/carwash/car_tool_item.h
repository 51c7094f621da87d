#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// The car wash's spanner: while it is carried about its tool rocks to and fro, as if it worked on a nut.
class CarToolItem : public BaseItem {
public:
    static constexpr float COUNT_SPEED = 4.0f;  // a second, between -1 and 1
    static constexpr float ROCK_ANGLE = 15.0f;  // degrees at either end

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void LateTick() override;
    void TouchUp(TouchEventData& touch) override;

private:
    engine::Handle<engine::Node> tool;
    float counter = 0;
    bool countingUp = true;
};
