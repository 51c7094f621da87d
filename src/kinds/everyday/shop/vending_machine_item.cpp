/*
 * Looks the delivery point up in the model at each call, falling back to the machine's own node.
 */
#include "kinds/everyday/shop/vending_machine_item.h"

#include "engine/node.h"
#include "framework/util/trace.h"

glm::vec2 VendingMachineItem::GetCreatePosition() const {
    if (engine::Node* point = model ? model->Find("CreatePoint") : nullptr) return glm::vec2(point->Position());
    Trace::LogError(Id() + "未配置创建点", GetNode());
    return glm::vec2(GetNode()->Position());
}
