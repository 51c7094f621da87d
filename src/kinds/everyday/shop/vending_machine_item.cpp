#include "kinds/everyday/shop/vending_machine_item.h"

#include "engine/log.h"
#include "engine/node.h"

glm::vec2 VendingMachineItem::GetCreatePosition() const {
    if (engine::Node* point = model ? model->Find("CreatePoint") : nullptr) return glm::vec2(point->Position());
    engine::Log::Error("{}未配置创建点", Id());
    return glm::vec2(GetNode()->Position());
}
