#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/partner_item.h"

/// The siren switch in the ambulance bay: a tap sets the rear box's lights flashing and its siren going, or stops them.
class AmbulanceLampItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;

private:
    PartnerItem ambulance;  // the rear box
};
