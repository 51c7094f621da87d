/*
 * Rocks the tool by a counter that runs up and down between -1 and 1 while the item is dragged. At
 * 4 a second, a full swing there and back takes one second.
 */
#include "kinds/unselected/carwash/car_tool_item.h"

#include "engine/node.h"
#include "engine/time.h"
#include "items/parts/needed_part.h"

void CarToolItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    tool.Reset(NeededPart(*this, model.Get(), "Tool"));
}

void CarToolItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    counter = 0;
    countingUp = true;
}

void CarToolItem::LateTick() {
    BaseItem::LateTick();
    if (!isDrag) return;
    float step = COUNT_SPEED * engine::Time::Delta();
    counter += countingUp ? step : -step;
    if (counter >= 1) {
        // Holds the counter at the end after a long frame: 0.9 plus 0.2 becomes 1, which is 15
        // degrees.
        counter = 1;
        countingUp = false;
    } else if (counter <= -1) {
        counter = -1;
        countingUp = true;
    }
    if (engine::Node* t = tool.Get()) t->SetLocalRotation(counter * ROCK_ANGLE);
}

void CarToolItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // LateTick stops turning the tool after the drag, so it is levelled here.
    if (engine::Node* t = tool.Get()) t->SetLocalRotation(0);
}
