/*
 * Turns a pivot that carries the sun and the moon, and tells the scene about it through global
 * events. PlayChangeAnim picks the new state and angles and announces the change; the late tick
 * then runs the turn and sends the light level each frame. Apart from that, camera events move the
 * whole item sideways. The camera binding made in Init is undone in OnRemove.
 */
#include "kinds/unselected/sky/sun_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/events/base_event.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/parts/needed_part.h"

void SunItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    sun.Reset(NeededPart(*this, model.Get(), "Sun"));
    moon.Reset(NeededPart(*this, model.Get(), "Moon"));
    // Any saved value other than the moon's counts as the sun.
    state = Archive().state == static_cast<int>(State::Moon) ? State::Moon : State::Sun;
    if (state == State::Moon && model) model->SetLocalRotation(HALF_TURN);
    // Only the body in the sky shows; the one below the pivot would hang under it upside down.
    if (engine::Node* below = state == State::Moon ? sun.Get() : moon.Get()) below->SetActive(false);
    bound = CameraManager::Instance().Bind(GameEvent::CAMERA_POS_CHANGED,
                                           EventObjectHandler::Of<&SunItem::OnCameraPositionChange>(this));
}

void SunItem::OnCameraPositionChange(const BaseEvent& evt) {
    // An event that carries no float is ignored.
    if (const float* fraction = evt.Parameter<float>()) UpdatePosition(*fraction);
}

void SunItem::UpdatePosition(float fraction) {
    glm::vec3 at = GetNode()->LocalPosition();
    // After InitWidth(20) the width is 14, so a fraction of 0.5 puts the item at x = 10.
    GetNode()->SetLocalPosition(glm::vec3(startX + width * fraction, at.y, at.z));
}

void SunItem::TriggerTouchUpEvent() {
    // A turn under way cannot be started over.
    if (animState != AnimState::Changing) PlayChangeAnim();
}

void SunItem::PlayChangeAnim() {
    animState = AnimState::Changing;
    // Both bodies are needed during the turn, as one sinks while the other rises.
    for (engine::Node* body : {sun.Get(), moon.Get()})
        if (body) body->SetActive(true);
    isBrighten = state == State::Moon;
    // The state changes at the start, so saving in the middle of a turn keeps the one it is
    // heading for.
    state = isBrighten ? State::Sun : State::Moon;
    startAngle = isBrighten ? HALF_TURN : 0.0f;
    // Night turns from 0 to 180 degrees and day from 180 to 360, which is the same pose as 0.
    targetAngle = isBrighten ? FULL_TURN : HALF_TURN;
    curAngle = startAngle;
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_STATE, EventValue(isBrighten)));
    moveTime = 0;
}

void SunItem::LateTick() {
    if (animState != AnimState::Changing) return;
    moveTime += engine::Time::Delta();
    // The cap makes the last step land exactly on 1, and so on the target angle.
    percent = std::min(moveTime / CHANGE_SECONDS, 1.0f);
    curAngle = engine::LerpAngle(startAngle, targetAngle, percent);
    if (model) model->SetLocalRotation(curAngle);
    if (percent >= 1.0f) {
        animState = AnimState::Static;
        engine::Node* below = state == State::Moon ? sun.Get() : moon.Get();
        if (below) below->SetActive(false);
    }
    // One second into the turn the light is 0.25 toward day or 0.75 toward night. The event also
    // goes out on the final frame, so the scene gets the full 1 or 0.
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SUN_LIGHT, EventValue(isBrighten ? percent : 1 - percent)));
}

void SunItem::OnRemove() {
    // The flag keeps a second removal from unbinding again.
    if (bound)
        CameraManager::Instance().UnBind(GameEvent::CAMERA_POS_CHANGED,
                                         EventObjectHandler::Of<&SunItem::OnCameraPositionChange>(this));
    bound = false;
    BaseItem::OnRemove();
}

void SunItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Only the moon is written, since Init falls back to the sun.
    if (state == State::Moon) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
