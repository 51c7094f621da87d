#pragma once
#include "items/base_item.h"

/// The telephone in the street: picking it up rings for the ambulance, which drives in two seconds later.
class TelephoneBoothPhoneItem : public BaseItem {
public:
    void TouchDown(TouchEventData& touch) override;
    void LateTick() override;
    /// Silent on touch-down: the call rings once, when it starts.
    void PlayClickSound() override {}

    bool IsCalling() const { return isCalling; }

private:
    static constexpr float CALL_SECONDS = 2.0f;

    bool isCalling = false;
    float waitTimer = 0;  // seconds into the call
};
