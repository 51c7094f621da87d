/*
 * Makes a photo when a tap lands on the lens node that Init looked up and MakerRule allows one
 * more. The photo is created at the lens and then dropped with the camera's own position as its
 * argument, and the sound plays only once a photo exists.
 */
#include "kinds/unselected/machines/camera_item.h"

#include "engine/node.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/util/trace.h"
#include "items/parts/item_making.h"
#include "items/parts/maker_rule.h"
#include "items/touch_event_data.h"

void CameraItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    cameraTrans.Find(model.Get(), "Camera");
    if (!cameraTrans.GetNode()) Trace::LogError(Id() + " has no lens", GetNode());
}

void CameraItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    if (!cameraTrans.IsPressedAt(touch.curPos) || !MakerRule::CanMake(*this)) return;
    BaseItem* photo =
        ItemMaking::Make(*this, MakerRule::PickId(*this, false), glm::vec2(cameraTrans.GetNode()->Position()));
    if (!photo) return;
    photo->DropDown(glm::vec2(GetNode()->Position()), false);
    AudioManager::Instance().PlaySound(AudioConst::TAKE_PHOTO);
}
