/*
 * Applies the HadRopeItem contract with nothing added: hang at reset, advance the flight after the
 * base tick, and choose between patient and home at touch-up.
 */
#include "kinds/hospital/tools/link_rope_item.h"

void LinkRopeItem::ResetState() {
    HadRopeItem::ResetState();
    InitPlaceItem();
}

void LinkRopeItem::LateTick() {
    HadRopeItem::LateTick();
    UpdatePutBackAnim();
}

void LinkRopeItem::TouchDown(TouchEventData& touch) {
    HadRopeItem::TouchDown(touch);
    needBack = true;
}

void LinkRopeItem::TouchUp(TouchEventData& touch) {
    HadRopeItem::TouchUp(touch);
    StayOnCharacterElseGoHome();
}
