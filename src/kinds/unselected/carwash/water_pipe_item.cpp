/*
 * Shifts the model, not the item, by the finger's travel since the last touch event, while sound
 * and spray run from touch down to touch up. The model's offset is stored and put back by Init.
 */
#include "kinds/unselected/carwash/water_pipe_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/touch_event_data.h"

void WaterPipeItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    float x = Archive().modelX, y = Archive().modelY;
    // Zero for both counts as nothing stored; a finger can't leave the nozzle there, as its y
    // stays at 7.5 or more.
    if (model && (x != 0 || y != 0)) model->SetLocalPosition(glm::vec3(x, y, model->LocalPosition().z));
}

void WaterPipeItem::TouchDown(TouchEventData& touch) {
    lastTouchPoint = touch.curPos;
    PlayAudio(AudioConst::CAR_WATER, true);
    PlayDragEffect(SPRAY_DEPTH);
}

void WaterPipeItem::TouchMove(TouchEventData& touch) {
    if (engine::Node* m = model.Get()) {
        glm::vec2 to = glm::vec2(m->LocalPosition()) + touch.curPos - lastTouchPoint;
        m->SetLocalPosition(glm::vec2(std::clamp(to.x, minX, maxX), std::clamp(to.y, minY, maxY)));
    }
    // Updated even when the box stops the nozzle: if the finger goes 1 past the right edge and
    // then 0.2 back, the nozzle is already at 0.4.
    lastTouchPoint = touch.curPos;
}

void WaterPipeItem::TouchUp(TouchEventData&) {
    RemoveAudioPlayer();
    StopDragEffect();
}

void WaterPipeItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    glm::vec3 at = model ? model->LocalPosition() : glm::vec3(0.0f);
    obj.SetFixed(AttributeName::MODEL_X, at.x, StoredDecimals::MODEL_OFFSET);
    obj.SetFixed(AttributeName::MODEL_Y, at.y, StoredDecimals::MODEL_OFFSET);
}
