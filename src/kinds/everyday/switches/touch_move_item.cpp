/*
 * Slides the model up and down with the finger. Init reads the limits before it restores the saved
 * height, as SetModelY clamps to them; TouchDown notes where the finger is, and TouchMove adds the
 * change since the last event.
 */
#include "kinds/everyday/switches/touch_move_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/util/trace.h"
#include "items/parts/script_params.h"
#include "items/touch_event_data.h"

namespace {

constexpr size_t LIMITS = 2;  // the lowest and the highest height

}  // namespace

void TouchMoveItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    auto limits = ScriptParams::Numbers(itemData()->scriptParams);
    if (limits && limits->size() == LIMITS) {
        // The two numbers may come in either order: 3 and 1 give a range of 1 to 3.
        minModelY = std::min((*limits)[0], (*limits)[1]);
        maxModelY = std::max((*limits)[0], (*limits)[1]);
    } else {
        // Both limits stay 0 on this path, so the part is held at height 0.
        Trace::LogError(Id() + "配置错误", GetNode());
    }
    SetModelY(Archive().modelY);
}

void TouchMoveItem::SetModelY(float val) {
    modelY = std::clamp(val, minModelY, maxModelY);
    glm::vec3 at = model->LocalPosition();
    model->SetLocalPosition(glm::vec2(at.x, modelY));
}

void TouchMoveItem::TouchDown(TouchEventData& touch) {
    lastTouchY = touch.curPos.y;
}

void TouchMoveItem::TouchMove(TouchEventData& touch) {
    SetModelY(modelY + touch.curPos.y - lastTouchY);
    // Updated even when a limit stops the part, so it follows at once when the finger turns back.
    lastTouchY = touch.curPos.y;
}

void TouchMoveItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFixed(AttributeName::MODEL_Y, modelY, StoredDecimals::MODEL_OFFSET);
}
