#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/digit_readout.h"

/// The check-up room's height stand: a finger slides its head bar up and down and the readout shows the height,
/// 0 to 200, in step with the bar. The stand itself never moves.
class HeightMachineItem : public BaseItem {
public:
    static constexpr float MIN_PLOE_Y = 0.6f;  // the bar's local y, lowest and highest
    static constexpr float MAX_PLOE_Y = 4.5f;
    static constexpr int MAX_NUM = 200;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetPoleY(float val);
    float PoleY() const { return ploeY; }
    int Number() const { return num; }

private:
    static constexpr float CUT_ALLOWANCE = 1e-4f;  // of one unit of the readout

    float ploeY = MIN_PLOE_Y;
    float lastTouchY = 0;  // world y of the finger at the last event
    int num = 0;
    engine::Handle<engine::Node> pole;
    DigitReadout nums;
};
