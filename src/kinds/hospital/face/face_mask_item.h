#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A face mask: folded flat while it waits on a shelf, opened out ("DragModel") while it is carried or worn.
class FaceMaskItem : public BaseItem {
public:
    enum class State { State1 = 0, State2 = 1 };

    void ResetState() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

    void SetState(State val);
    State GetState() const { return state; }

private:
    /// Worn on a person it is opened out, anywhere else folded.
    void CheckState();

    State state = State::State1;
};
