#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class StethoscopeItem;

/// The stethoscope's case: open while it is picked up and while a patient holds it, shut otherwise. Shut, it hides
/// what it holds and snaps its stethoscope home.
class StethoscopeBoxItem : public BaseItem {
public:
    enum class State { None = 0, Fold = 1, Unfold = 2 };

    void ResetState() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType attachType, bool updatePosition) override;

    /// Open when a character holds it, shut otherwise.
    void CheckState();
    void SetState(State val);
    State GetState() const { return state; }

private:
    State state = State::None;  // derived again at every reset, never stored
    engine::Handle<StethoscopeItem> stethoscope;
};
