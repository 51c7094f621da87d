#pragma once
#include "items/parts/button.h"
#include "items/parts/partner_item.h"
#include "kinds/hospital/theatre/operation_ecg_item.h"

/// The round scanner's console. A touch anywhere on it presses its button and slides the bed in or out of the ring;
/// while the bed is in with someone on it, its four readings wander and the trace runs, without a beep. The ring
/// around the hole ("Ring") is kept in front of the bed and whoever lies on it, so that she is seen inside the ring.
class CTItem : public OperationECGItem {
public:
    CTItem() : OperationECGItem(Silent{}) {}

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void LateTick() override;

private:
    void KeepRingInFront();

    Button btnConfirm;
    PartnerItem bed;
    engine::Handle<engine::Node> ring;
};
