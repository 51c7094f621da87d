#pragma once
#include <glm/vec2.hpp>

#include "items/base_item.h"

/// The car wash's hanging hose. The finger moves its nozzle about inside a box under the ceiling while it sprays and
/// swishes; the item itself stays. Where the nozzle hangs is kept.
class WaterPipeItem : public BaseItem {
public:
    static constexpr float minX = -2.4f, maxX = 0.6f;  // local reach of the nozzle
    static constexpr float minY = 7.5f, maxY = 9.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

private:
    static constexpr float SPRAY_DEPTH = -0.0004f;  // the spray in front of the nozzle
};
