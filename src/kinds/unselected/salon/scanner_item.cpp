/*
 * Turns finger movement into a bounded position of the probe's model. Restoring and dragging both
 * go through SetModelPosition, which clamps the point, holds the pole back and passes the offset
 * on to the screen.
 */
#include "kinds/unselected/salon/scanner_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/util/trace.h"
#include "items/touch_event_data.h"
#include "kinds/unselected/salon/scanner_displayer_item.h"

namespace {

constexpr double POLE_Z = 0.00001;  // the pole stands just behind the head

}  // namespace

void ScannerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    displayer.ByScriptType(ItemScriptTypeConst::SCANNER_DISPLAYER);
    if (!model) return;
    pole.Reset(model->Find("Pole"));
    if (pole) {
        pole->SetLocalZ(POLE_Z);
        originalPoleX = pole->LocalPosition().x;
    } else {
        Trace::LogWarning(Id() + " has no pole", GetNode());
    }
    // The rest position must be read before the saved one is applied, since both the box and the
    // offset are measured from it.
    originalModelPos = glm::vec2(model->LocalPosition());
    curX = originalModelPos.x;
    curY = originalModelPos.y;
    if (Archive().modelX != 0 || Archive().modelY != 0) SetModelPosition(Archive().modelX, Archive().modelY);
}

void ScannerItem::SetModelPosition(float x, float y) {
    if (!model) return;
    // With a rest x of 0.5 the head may go from -0.5 to 0.5, so a request for -0.8 ends at -0.5.
    curX = std::clamp(x, originalModelPos.x + MIN_X, originalModelPos.x + MAX_X);
    curY = std::clamp(y, originalModelPos.y + MIN_Y, originalModelPos.y + MAX_Y);
    model->SetLocalPosition(glm::vec3(curX, curY, 0.0f));
    glm::vec2 offset = Offset();
    // The pole is found under the model and moves along with it, so the head's x offset is taken
    // off again: at -0.4 the pole shifts by +0.4. Its own y is left as it was.
    if (pole) pole->SetLocalPosition(glm::vec2(originalPoleX - offset.x, pole->LocalPosition().y));
    if (auto* screen = displayer.As<ScannerDisplayerItem>()) screen->SetRelativePosition(offset.x, offset.y);
}

void ScannerItem::TouchDown(TouchEventData& touch) {
    lastTouchPoint = touch.curPos;
    displayer.Forget();
}

void ScannerItem::TouchMove(TouchEventData& touch) {
    // The change is added to the clamped position, so a head at the edge turns back as soon as the
    // finger does.
    glm::vec2 change = touch.curPos - lastTouchPoint;
    SetModelPosition(curX + change.x, curY + change.y);
    lastTouchPoint = touch.curPos;
}

void ScannerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFixed(AttributeName::MODEL_X, curX, StoredDecimals::MODEL_OFFSET);
    obj.SetFixed(AttributeName::MODEL_Y, curY, StoredDecimals::MODEL_OFFSET);
}
