/*
 * Slides a blind's model up and down with the finger, keeping its height between two marks read in
 * Init and storing it in PackData.
 */
#include "kinds/unselected/curtains/curtain_b_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/util/trace.h"
#include "items/touch_event_data.h"

namespace {

constexpr double MASK_Z = -0.00001;

}  // namespace

void CurtainBItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    engine::Node* own = GetNode();
    engine::Node* low = own->Find("MinY");
    engine::Node* high = own->Find("MaxY");
    if (!low || !high) Trace::LogError(Id() + " has no marks for its blind", own);
    minY = low ? low->LocalPosition().y : 0.0f;
    // std::clamp is undefined when its bounds are reversed, so maxY never falls below minY;
    // without a high mark the blind has just one height.
    maxY = high ? std::max(minY, high->LocalPosition().y) : minY;
    if (engine::Node* mask = own->Find("Mask")) mask->SetLocalZ(MASK_Z);
    curY = Archive().modelY;
    // Zero counts as nothing stored and leaves the model where it was drawn.
    if (curY != 0) SetCurY(curY);
}

void CurtainBItem::SetCurY(float y) {
    curY = std::clamp(y, minY, maxY);
    if (model) model->SetLocalPosition(glm::vec2(model->LocalPosition().x, curY));
}

void CurtainBItem::TouchDown(TouchEventData& touch) {
    lastTouchY = touch.curPos.y;
}

void CurtainBItem::TouchMove(TouchEventData& touch) {
    // Starts from the model's real height, not curY, which may still be 0 while the model hangs
    // elsewhere.
    if (model) SetCurY(model->LocalPosition().y + touch.curPos.y - lastTouchY);
    lastTouchY = touch.curPos.y;
}

void CurtainBItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFixed(AttributeName::MODEL_Y, curY, StoredDecimals::MODEL_OFFSET);
}
