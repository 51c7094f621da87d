#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/anchored_effect.h"

/// A shower head that a tap turns on and off: while on it sprays its configured effect from "Efc" and sounds of running
/// water. Whether it runs is kept.
class ShowerNozzleItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }
    engine::Node* Spray() const { return bubbleEfc.Get(); }

private:
    static constexpr double SPRAY_DEPTH = -0.00025;  // the spray in front of the shower head

    void PlayBubbleEffect();
    void StopBubbleEffect();

    State state = State::Close;
    AnchoredEffect bubbleEfc;  // made at the first switch-on, then switched on and off
};
