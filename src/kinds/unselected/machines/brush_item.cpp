/*
 * Separates the chosen state from the movement: SetState picks a direction, and LateTick moves the
 * model towards that end and stops there. A tap does not raise the pot itself; it only announces
 * the pot's id through an event.
 */
#include "kinds/unselected/machines/brush_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"

void BrushItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    state = Archive().state == static_cast<int>(State::Up) ? State::Up : State::Default;
    paintColor = Archive().color;
    // The resting height is read before the model is raised, so a pot stored as chosen still knows
    // where to come down.
    originalY = model ? model->LocalPosition().y : 0.0f;
    upY = originalY + RAISE;
    curY = originalY;
    // A chosen pot appears raised at once after loading, without moving.
    if (state == State::Up) ShowAt(upY);
}

void BrushItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    AudioManager::Instance().PlaySound(AudioConst::SELECT_PAINT);
    GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_BRUSH, EventValue(Id())));
}

void BrushItem::SetState(State v) {
    if (v == state) return;
    // The direction comes from the old state, so it must be worked out before the state is
    // overwritten.
    animState = state == State::Up ? AnimState::Down : AnimState::Up;
    state = v;
}

void BrushItem::LateTick() {
    float step = MOVE_SPEED * engine::Time::Delta();
    if (animState == AnimState::Up) {
        // With ticks of 0.05 s the step is 0.08, so the pot rises by 0.08, 0.16 and then 0.2,
        // where the cap stops it. Starting from curY lets a pot turned back halfway carry on from
        // where it is.
        ShowAt(std::min(curY + step, upY));
        if (curY >= upY) animState = AnimState::Static;
    } else if (animState == AnimState::Down) {
        ShowAt(std::max(curY - step, originalY));
        if (curY <= originalY) animState = AnimState::Static;
    }
}

void BrushItem::ShowAt(float y) {
    curY = y;
    if (model) model->SetLocalPosition(glm::vec3(0.0f, curY, model->LocalPosition().z));
}

void BrushItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // The state is written only for a raised pot, the colour every time.
    if (state != State::Default) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
    obj.SetInt(AttributeName::COLOR_R, paintColor.r);
    obj.SetInt(AttributeName::COLOR_G, paintColor.g);
    obj.SetInt(AttributeName::COLOR_B, paintColor.b);
}
