/*
 * Switches the lamp between two states and delays the switch-on until the animation ends.
 * QuicklyTouch starts the frames and sets anim; closing calls SetState at once, while opening
 * leaves state at Close until LateTick finds the frames stopped. SetState changes state, light
 * node, event and collider together, so they stay in step. PackData stores state and Init puts it
 * back through SetState.
 */
#include "kinds/hospital/theatre/operation_lamp_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/parts/script_params.h"

namespace {

constexpr const char* OPEN_SHAPE = "Open";
constexpr const char* CLOSE_SHAPE = "Close";

}  // namespace

void OperationLampItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (!model) return;
    lightTrans.Reset(model->Find("Light"));
    frameAnim.Reset(model->GetComponent<FrameAnimation>());
    // The two touch shapes are only read: the lamp's own collider takes the one that fits.
    for (const char* shape : {OPEN_SHAPE, CLOSE_SHAPE})
        if (engine::Node* part = model->Find(shape))
            if (auto* collider = part->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    const std::string& params = itemData()->scriptParams;
    if (auto value = ScriptParams::Number(params)) {
        lightValue = *value;
    } else {
        engine::Log::Warning("theatre lamp {} gives no light: \"{}\" is not a number", Id(), params);
    }
    // A stored value other than 1 counts as closed. This comes last because SetState uses the
    // handles and lightValue set above; it fires the event for a closed lamp too.
    SetState(Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close, true);
}

void OperationLampItem::SetState(State val, bool isChangeAnim) {
    state = val;
    bool open = val == State::Open;
    // A tap's calls pass false: on closing, the reversed animation has just started, and a jump to
    // the first frame would cut it short.
    if (FrameAnimation* frames = frameAnim.Get(); frames && isChangeAnim) {
        if (open)
            frames->GotoLastFrame();
        else
            frames->GotoFirstFrame();
    }
    if (engine::Node* light = lightTrans.Get()) light->SetActive(open);
    if (open) {
        GlobalEventSystem::Fire(
            BaseEvent(GameEvent::OPEN_CLOSE_LAMP, {EventValue(Index()), EventValue(true), EventValue(lightValue)}));
    } else {
        GlobalEventSystem::Fire(BaseEvent(GameEvent::OPEN_CLOSE_LAMP, {EventValue(Index()), EventValue(false)}));
    }
    engine::Node* shape = model ? model->Find(open ? OPEN_SHAPE : CLOSE_SHAPE) : nullptr;
    auto* from = shape ? shape->GetComponent<engine::Collider>() : nullptr;
    if (engine::Collider* own = coll.Get(); own && from) {
        // The collider's offset is relative to the shape node, so that node's local position is
        // added: 0.1 on a node at -0.5 gives -0.4.
        own->offset = from->offset + glm::vec2(shape->LocalPosition());
        own->size = from->size;
    }
}

void OperationLampItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during the movement is ignored, so one animation finishes before the next begins.
    if (anim != Anim::Static) return;
    AudioManager::Instance().PlaySound(AudioConst::LAMP_OPEN_CLOSE);
    FrameAnimation* frames = frameAnim.Get();
    if (state == State::Open) {
        if (frames) frames->PlayReversed();
        anim = Anim::Close;
        SetState(State::Close, false);
    } else {
        if (frames) frames->Play();
        anim = Anim::Open;
    }
}

void OperationLampItem::LateTick() {
    BaseItem::LateTick();
    if (anim == Anim::Static) return;
    // Without an animation component this does not return, so the lamp still finishes on the next
    // tick.
    if (FrameAnimation* frames = frameAnim.Get(); frames && frames->isPlaying) return;
    if (anim == Anim::Open) SetState(State::Open, false);
    anim = Anim::Static;
}

void OperationLampItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // A lamp saved while still opening is stored as closed, since its state has not changed yet.
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
