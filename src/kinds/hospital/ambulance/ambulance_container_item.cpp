/*
 * Slides the door, turns the tyres and runs the lights and siren of the box. A tap changes the
 * state and the reach of the contents at once, while LateTick draws the slide over the following
 * second. When a closing slide ends, the partner vehicle is told through DoorClosed and may drive
 * off, which comes back here as IsMove. IsMove and the lamp switch share isLampOpen, so whichever
 * acts last decides about lights and siren.
 */
#include "kinds/hospital/ambulance/ambulance_container_item.h"

#include <algorithm>
#include <glm/common.hpp>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/parts/locked_contents.h"
#include "kinds/hospital/ambulance/ambulance_item.h"

void AmbulanceContainerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* m = model.Get()) {
        door.Reset(m->Find("Door"));
        leftTyre.Reset(m->Find("LeftTyre"));
        rightTyre.Reset(m->Find("RightTyre"));
        if (engine::Node* light = m->Find("Light1")) light1Anim.Reset(light->GetComponent<FrameAnimation>());
        if (engine::Node* light = m->Find("Light2")) light2Anim.Reset(light->GetComponent<FrameAnimation>());
    }
    // Taken from the model before any slide moves the door: a door built at x 1.0 is shut at 1.0
    // and open at 4.24.
    originalDoorX = door ? door->LocalPosition().x : 0.0f;
    endDoorX = originalDoorX + DOOR_TRAVEL;
    // Any stored value other than Open counts as shut.
    state = Archive().state == static_cast<int>(State::Open) ? State::Open : State::Close;
    ambulance.ByScriptType(ItemScriptTypeConst::AMBULANCE);
}

void AmbulanceContainerItem::ResetState() {
    BaseItem::ResetState();
    // Applies the state read in Init without a slide, so loading a shut box sends no DoorClosed.
    SetState(state);
}

void AmbulanceContainerItem::SetState(State value) {
    state = value;
    bool open = value == State::Open;
    PutDoor(open ? endDoorX : originalDoorX);
    SetContentsReachable(*this, open);
}

void AmbulanceContainerItem::PutDoor(float x) {
    if (engine::Node* d = door.Get()) {
        glm::vec3 at = d->LocalPosition();
        d->SetLocalPosition(glm::vec2(x, at.y));
    }
    // The touch box goes with the door, so that the open door is what a finger taps to shut it again.
    if (engine::Collider* box = coll.Get()) box->offset.x = x;
}

void AmbulanceContainerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // A tap during a drive or a slide is dropped, so a door never turns back halfway.
    if (isMove || anim != Anim::Static) return;
    if (state == State::Close) {
        anim = Anim::Open;
        SetState(State::Open);
    } else {
        anim = Anim::Close;
        SetState(State::Close);
    }
    AudioManager::Instance().PlaySound(AudioConst::AMBULANCE_DOOR);
    animTimer = 0;
}

void AmbulanceContainerItem::LateTick() {
    BaseItem::LateTick();
    if (isMove) {
        moveTimer += engine::Time::Delta();
        // The angle comes from the total time driven, so a new drive carries on from where the
        // tyres stopped; half a second adds 90 degrees.
        for (const auto& tyre : {leftTyre, rightTyre})
            if (engine::Node* t = tyre.Get()) t->SetLocalRotation(moveTimer * TYRE_TURN_SPEED);
    }
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    float slide = std::min(animTimer / DOOR_SECONDS, 1.0f);
    bool opening = anim == Anim::Open;
    // SetState has already put the door at its end, so this sets it back onto the slide: with the
    // shut door at 0, a quarter second of opening gives 0.81.
    PutDoor(opening ? glm::mix(originalDoorX, endDoorX, slide) : glm::mix(endDoorX, originalDoorX, slide));
    if (slide < 1.0f) return;
    anim = Anim::Static;
    if (opening) return;
    // Reached only by a closing slide, and after anim is back to Static, since DoorClosed can
    // start the drive within this call.
    if (auto* vehicle = ambulance.As<AmbulanceItem>()) vehicle->DoorClosed();
}

bool AmbulanceContainerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // SetState dealt with the contents of its own moment, so a later arrival needs the door's
    // state passed on here.
    LockArrival(*item, state == State::Open);
    return true;
}

void AmbulanceContainerItem::IsMove(bool val) {
    isMove = val;
    IsLampOpen(val);
}

void AmbulanceContainerItem::IsLampOpen(bool val) {
    // Asking for the same value again must not restart the siren, as when a drive begins with the
    // lamps already switched on. The end of the drive puts them out all the same.
    if (isLampOpen == val) return;
    isLampOpen = val;
    for (const auto& light : {light1Anim, light2Anim}) {
        FrameAnimation* flash = light.Get();
        if (!flash) continue;
        if (val) {
            flash->Play(true);
        } else {
            flash->GotoFirstFrame();
            flash->Stop();
        }
    }
    if (val)
        PlayDragSound();
    else
        StopDragSound();
}

void AmbulanceContainerItem::ChangeLampState() {
    IsLampOpen(!isLampOpen);
}

void AmbulanceContainerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // The state changes at the tap, so a door saved in mid-slide is stored as already at its end.
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
