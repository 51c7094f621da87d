/*
 * Passes a tap on the call button to the lift cabin and swaps the enabled colliders when the cabin
 * reports its doors. The tap does not set this button's state here; the cabin calls SetState back
 * once it has accepted the command.
 */
#include "kinds/everyday/elevator/elevator_button_item.h"

#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/everyday/elevator/elevator_item.h"

void ElevatorButtonItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    elevator.ByScriptType(ItemScriptTypeConst::ELEVATOR);
    std::vector<engine::Collider*> boxes;
    if (engine::Node* m = model.Get()) m->GetComponents(boxes);
    if (boxes.size() != COLLIDER_COUNT) return;  // the first box is the touch box and is left alone
    openColls[0].Reset(boxes[1]);
    openColls[1].Reset(boxes[2]);
    closeColl.Reset(boxes[3]);
}

void ElevatorButtonItem::SetState(State value) {
    // The state starts as Open, so a first call with Open returns here and leaves the colliders as
    // the model has them.
    if (value == state) return;
    state = value;
    for (const auto& box : openColls)
        if (engine::Collider* c = box.Get()) c->SetEnabled(value == State::Open);
    if (engine::Collider* c = closeColl.Get()) c->SetEnabled(value == State::Close);
}

void ElevatorButtonItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (auto* cabin = elevator.As<ElevatorItem>()) cabin->OCDoor(true);
}
