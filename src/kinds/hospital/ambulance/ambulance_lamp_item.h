#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class AmbulanceContainerItem;

/// The siren switch in the ambulance bay: a tap sets the rear box's lights flashing and its siren going, or stops them.
class AmbulanceLampItem : public BaseItem {
public:
    void QuicklyTouch(TouchEventData& touch) override;

private:
    engine::Handle<AmbulanceContainerItem> ambulance;
};
