#pragma once
#include "items/base_item.h"

/// The wall switch that cuts and restores the power of every lamp in the place.
class EletricBrakeItem : public BaseItem {
public:
    enum class State { Open = 0, Close = 1 };  // Open: the power is on

    void ResetState() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }

private:
    State state = State::Open;
};
