/*
 * Turns the blades by integrating a speed that climbs or falls with the switch state. A tap or the
 * saved record sets the state, and the tick does the rest, so the blades keep turning for a while
 * after the state is already Static.
 */
#include "kinds/everyday/household/fan_item.h"

#include <algorithm>
#include <cmath>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"

void FanItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    fan = model ? model->Find("Fan") : nullptr;
    // The state starts as Static, so a saved running fan passes SetState as a real change and
    // starts its sound. Its speed is not saved and builds up from 0 again.
    SetState(Archive().state == static_cast<int>(State::Rotate) ? State::Rotate : State::Static);
    angle = static_cast<float>(Archive().intParam1);
    if (angle != 0 && fan) fan->SetRotation(angle);
}

void FanItem::SetState(State val) {
    if (val == state) return;
    state = val;
    if (state == State::Static)
        RemoveAudioPlayer();
    else if (itemData()->scriptParams == WITH_SOUND)
        PlayAudio(AudioConst::FAN, true);
}

void FanItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    SetState(state == State::Static ? State::Rotate : State::Static);
}

void FanItem::LateTick() {
    BaseItem::LateTick();
    float dt = engine::Time::Delta();
    if (state == State::Rotate) {
        speed = std::min(speed + ACCELERATION * dt, MAX_SPEED);
    } else {
        if (speed <= 0) return;
        speed = std::max(speed - ACCELERATION * dt, 0.0f);
    }
    // The angle runs negative: at -350 with speed 360 and a 0.05 s frame it becomes -368, kept as
    // -8.
    angle = std::fmod(angle - speed * dt, FULL_TURN);  // kept within a turn, so that hours of running lose no precision
    if (fan) fan->SetRotation(angle);
}

void FanItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    if (state != State::Static) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
    float blades = fan ? std::fmod(fan->Rotation(), FULL_TURN) : 0.0f;
    obj.SetInt(AttributeName::INT_PARAM_1, static_cast<int>(std::trunc(blades)));
}
