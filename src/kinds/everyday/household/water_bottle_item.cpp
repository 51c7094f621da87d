/*
 * Switches the model's "DragEfc" node with the finger; a bottle without a model or that node
 * simply shows no splash.
 */
#include "kinds/everyday/household/water_bottle_item.h"

#include "engine/node.h"

void WaterBottleItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    ShowSplash(true);
}

void WaterBottleItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    ShowSplash(false);
}

void WaterBottleItem::ShowSplash(bool val) {
    if (engine::Node* splash = model ? model->Find("DragEfc") : nullptr) splash->SetActive(val);
}
