/*
 * Gives each of two doors its own touch box, reshaped whenever the cabinet opens or closes. The
 * opening itself stays with ContainerItem, whose SetState calls the two overrides here, so both
 * doors change together.
 */
#include "kinds/everyday/containers/double_door_cabinet_item.h"

#include <vector>

#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/util/trace.h"
#include "items/parts/box_shape.h"

void DoubleDoorCabinetItem::Init(std::shared_ptr<ItemArchiveData> data) {
    ContainerItem::Init(std::move(data));
    engine::Node* m = model.Get();
    if (!m) return;
    std::vector<engine::Collider*> boxes;
    m->GetComponents(boxes);
    // The order of the boxes on the model decides which is left and which is right; boxes after
    // the second are ignored.
    if (boxes.size() >= 2) {
        leftDoorBox.Reset(boxes[0]);
        rightDoorBox.Reset(boxes[1]);
    } else {
        Trace::LogError("双开门柜配置错误！");
    }
    openLeft.Reset(FindShape(m, "OpenLeft"));
    openRight.Reset(FindShape(m, "OpenRight"));
    closeLeft.Reset(FindShape(m, "CloseLeft"));
    closeRight.Reset(FindShape(m, "CloseRight"));
}

// Replaces the base version, so the item's main collider `coll` is not reshaped here.
void DoubleDoorCabinetItem::SetOpenColl() {
    CopyBoxShape(openLeft.Get(), leftDoorBox.Get());
    CopyBoxShape(openRight.Get(), rightDoorBox.Get());
}

void DoubleDoorCabinetItem::SetCloseColl() {
    CopyBoxShape(closeLeft.Get(), leftDoorBox.Get());
    CopyBoxShape(closeRight.Get(), rightDoorBox.Get());
}
