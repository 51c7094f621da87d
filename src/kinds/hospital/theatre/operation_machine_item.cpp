/*
 * Moves nested parts of the model by dragging and keeps their places in the archive. TouchMove
 * adds the finger's step since lastTouchPoint to positions read back from the nodes, so the nodes
 * themselves hold the current values. Both setters clamp, for drags and stored values alike.
 * TouchDown has to come before TouchMove, as it sets the point the first step is measured from.
 */
#include "kinds/hospital/theatre/operation_machine_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/layer_const.h"
#include "items/touch_event_data.h"

namespace {

constexpr double PART_Z = -0.00001;  // the parts sit just in front of the arm

}  // namespace

void OperationMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    if (engine::Node* mask = model->Find("Mask")) mask->SetLocalZ(PART_Z);
    pole1.Reset(model->Find("Pole1"));
    // The head hangs from Pole2 and Pole2 from Pole1, so sliding Pole1 carries the head along. If
    // a pole is absent, the head's handle stays empty and SetMachinePosition does nothing.
    if (pole1) pole2.Reset(pole1->Find("Pole2"));
    if (pole2) machine.Reset(pole2->Find("Machine"));
    for (engine::Node* part : {pole2.Get(), machine.Get()})
        if (part) part->SetLocalZ(PART_Z);
    // TouchDown's cast is limited to this layer, so the head must be on it to be found.
    if (machine) machine->SetLayer(LayerConst::ITEM_CHECK_AREA);
    // PackData writes 1, so state 0 marks an arm with no stored positions, and the model's own
    // layout stays.
    if (Archive().state != 0) {
        SetPole1Position(Archive().modelX);
        SetMachinePosition(Archive().modelY);
    }
}

void OperationMachineItem::SetPole1Position(float x) {
    if (engine::Node* pole = pole1.Get())
        pole->SetLocalPosition(glm::vec2(std::clamp(x, MIN_POLE_X, MAX_POLE_X), pole->LocalPosition().y));
}

void OperationMachineItem::SetMachinePosition(float y) {
    if (engine::Node* head = machine.Get())
        head->SetLocalPosition(glm::vec2(head->LocalPosition().x, std::clamp(y, MIN_MACHINE_Y, MAX_MACHINE_Y)));
}

float OperationMachineItem::PoleX() const {
    return pole1 ? pole1->LocalPosition().x : 0.0f;
}

float OperationMachineItem::MachineY() const {
    return machine ? machine->LocalPosition().y : 0.0f;
}

void OperationMachineItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    isClickMachine = false;
    for (const engine::RaycastHit& hit :
         engine::PhysicsWorld::Raycast(touch.curPos, glm::vec2(0.0f), TouchEventData::CAST_DISTANCE,
                                       engine::LayerBit(LayerConst::ITEM_CHECK_AREA)))
        if (hit.collider && hit.collider->GetNode() == machine.Get()) isClickMachine = true;
    lastTouchPoint = touch.curPos;
}

void OperationMachineItem::TouchMove(TouchEventData& touch) {
    BaseItem::TouchMove(touch);
    glm::vec2 change = touch.curPos - lastTouchPoint;
    SetMachinePosition(MachineY() + change.y);
    SetPole1Position(PoleX() + change.x);
    // The point advances even when a limit stopped the part: with the pole held at 1.0, moving the
    // finger back by 0.2 brings it to 0.8 at once, however far the finger had overshot.
    lastTouchPoint = touch.curPos;
}

void OperationMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, 1);
    obj.SetFixed(AttributeName::MODEL_X, PoleX(), StoredDecimals::MODEL_OFFSET);
    obj.SetFixed(AttributeName::MODEL_Y, MachineY(), StoredDecimals::MODEL_OFFSET);
}
