#include "kinds/hospital/exam/height_machine_item.h"

#include <algorithm>
#include <cmath>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "items/touch_event_data.h"

void HeightMachineItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    pole.Reset(model ? model->Find("Pole") : nullptr);
    nums.Find(model.Get(), "Num", DigitReadout::MAX_DIGITS);
    float archived = Archive().modelY;
    // A new stand keeps the bar where its drawing puts it.
    SetPoleY(archived != 0 ? archived : pole ? pole->LocalPosition().y : MIN_PLOE_Y);
}

void HeightMachineItem::SetPoleY(float val) {
    ploeY = std::clamp(val, MIN_PLOE_Y, MAX_PLOE_Y);
    if (pole) pole->SetLocalPosition(glm::vec2(pole->LocalPosition().x, ploeY));
    // Cut, not rounded; the allowance keeps the top of the bar at 200 through the rounding of floats.
    num = static_cast<int>(std::floor((ploeY - MIN_PLOE_Y) / (MAX_PLOE_Y - MIN_PLOE_Y) * MAX_NUM + CUT_ALLOWANCE));
    num = std::clamp(num, 0, MAX_NUM);
    nums.Show(num);
}

void HeightMachineItem::TouchDown(TouchEventData& touch) {
    lastTouchY = touch.curPos.y;
}

void HeightMachineItem::TouchMove(TouchEventData& touch) {
    SetPoleY(ploeY + touch.curPos.y - lastTouchY);
    lastTouchY = touch.curPos.y;
}

void HeightMachineItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFixed(AttributeName::MODEL_Y, ploeY, StoredDecimals::MODEL_OFFSET);
}
