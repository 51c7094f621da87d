#pragma once
#include "engine/object.h"
#include "items/parts/latest_contact.h"
#include "items/parts/partner_item.h"
#include "kinds/hospital/tools/link_rope_item.h"

class BMachineDisplayerItem;

/// The scanning probe on its cable from the cart: slid over a patient's tummy, the screen shows what it sees; let go
/// it stays on a patient or flies home, and the screen goes dark.
class BMachineItem : public LinkRopeItem {
public:
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void OnItemCompTriggerEnter(const ColliderData& collData) override;
    void OnItemCompTriggerExit(const ColliderData& collData) override;
    void LateTick() override;

    void CheckDisplayerState();
    BMachineDisplayerItem* GetDisplayer();

private:
    LatestContact contact;  // the chests touched
    PartnerItem displayer;
    bool showing = false;  // the screen shows a patient; it goes dark when that patient is taken away
};
