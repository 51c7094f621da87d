/*
 * Drives the cabin's doors and the ride to another floor. `state` holds what the doors count as
 * and flips when a slide starts, while `anim` and `animTimer` hold what the picture shows;
 * LateTick moves the doors and ends the slide. Call button taps and floor buttons are ignored
 * until `anim` is Static again. A ride borrows the closing slide but leaves `state` alone, and
 * LateTick fires the scene change when its time is up.
 */
#include "kinds/everyday/elevator/elevator_item.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/parts/locked_contents.h"
#include "items/parts/scene_transfer.h"
#include "items/parts/script_params.h"
#include "items/touch_event_data.h"
#include "kinds/everyday/elevator/alertor_item.h"

namespace {

constexpr float OPEN_X = 3.4f, CLOSE_X = 1.33f;  // units from the cabin's middle to a door's
constexpr float SLIDE_SECONDS = 1.0f;
constexpr float CLOSE_LOCK_SECONDS = 1.0f;       // a shutting door takes no other command until it has stopped
constexpr float OPEN_LOCK_SECONDS = 1.6f;        // an opening one, and a ride, wait a little longer
// Equal to the ride's lock time, so a timer that starts here passes the lock on the next LateTick;
// the slide is capped at 1 by then and the doors stay shut.
constexpr float NEXT_FRAME = OPEN_LOCK_SECONDS;  // a ride behind shut doors leaves at once
constexpr double MASK_DEPTH = -0.00001;          // the frame just in front of the doors
constexpr const char* ALERTOR_ID = "alertor2";

}  // namespace

ElevatorItem::ElevatorItem() : openX(OPEN_X), closeX(CLOSE_X) {}

void ElevatorItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* m = model.Get()) {
        if (engine::Node* mask = m->Find("Mask")) mask->SetLocalZ(MASK_DEPTH);
        leftDoor.Reset(m->Find("LeftDoor"));
        rightDoor.Reset(m->Find("RightDoor"));
    }
    btns.Find(model.Get(), "Btns");
    alertorItem.ById(ALERTOR_ID);
    btnItem.ByScriptType(ItemScriptTypeConst::ELEVATOR_BUTTON);
    // Parameters that are not exactly one whole number give floor 0.
    auto floor = ScriptParams::WholeNumbers(itemData()->scriptParams);
    curSceneId = floor && floor->size() == 1 ? floor->front() : 0;
    SetSelectBtn(curSceneId);
    // Only the field is set here; ResetState later puts the doors, riders, alarm and call button
    // in line with it. A stored value other than Close counts as Open.
    state = Archive().state == static_cast<int>(State::Close) ? State::Close : State::Open;
}

void ElevatorItem::ResetState() {
    BaseItem::ResetState();
    // An open cabin needs nothing applied, so the model's own door positions stand until something
    // moves them.
    if (state != State::Close) return;
    PutDoors(closeX);
    SetInsideReachable(false);
    SetAlertorEnabled(false);
    SetBtnState(ElevatorButtonItem::State::Close);
}

void ElevatorItem::SetState(State value) {
    // An equal value returns before the doors are placed, so this cannot be used to apply the
    // current state again.
    if (value == state) return;
    state = value;
    bool open = value == State::Open;
    PutDoors(open ? openX : closeX);
    // A cabin that arrives shut and is opened so must let its riders out and show its alarm, as sliding open does.
    SetInsideReachable(open);
    SetAlertorEnabled(open);
    SetBtnState(open ? ElevatorButtonItem::State::Open : ElevatorButtonItem::State::Close);
}

void ElevatorItem::CloseDoor() {
    if (anim != Anim::Static || state != State::Open) return;
    anim = Anim::Close;
    AudioManager::Instance().PlaySound(AudioConst::ELEVATOR_DOOR);
    // The state flips as the slide begins, not when it ends: riders are out of reach from the
    // first frame, and an archive packed during the slide already says Close.
    state = State::Close;
    animTimer = 0;
    SetInsideReachable(false);
    SetAlertorEnabled(false);
    SetBtnState(ElevatorButtonItem::State::Close);
}

void ElevatorItem::OpenDoor() {
    if (anim != Anim::Static || state != State::Close) return;
    anim = Anim::Open;
    AudioManager::Instance().PlaySound(AudioConst::ELEVATOR_DOOR);
    // Riders can be touched as soon as the doors start to part, but the next command waits 1.6
    // seconds although the doors stop after 1.0.
    state = State::Open;
    animTimer = 0;
    SetInsideReachable(true);
    SetAlertorEnabled(true);
    SetBtnState(ElevatorButtonItem::State::Open);
}

void ElevatorItem::OCDoor(bool needAudio) {
    // Tested before the click sound, so a tap during a slide stays silent. OpenDoor and CloseDoor
    // test it again because they can also be called directly.
    if (anim != Anim::Static) return;
    if (needAudio) AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    if (state == State::Close)
        OpenDoor();
    else
        CloseDoor();
}

void ElevatorItem::SetSelectBtn(int id) {
    // Buttons are matched by node name, so floor 3 lights the node named "3"; an id without a
    // button dims them all.
    std::string name = std::to_string(id);
    for (engine::Node* button : btns.Buttons()) {
        bool selected = button->Name() == name;
        if (engine::Node* normal = button->Find("Normal")) normal->SetActive(!selected);
        if (engine::Node* lit = button->Find("Selected")) lit->SetActive(selected);
    }
}

void ElevatorItem::SetAlertorEnabled(bool val) {
    if (AlertorItem* alertor = Alertor()) alertor->SetModelEnabled(val);
}

void ElevatorItem::SetBtnState(ElevatorButtonItem::State buttonState) {
    if (ElevatorButtonItem* button = CallButton()) button->SetState(buttonState);
}

void ElevatorItem::SetChildItemLayer(BaseItem* item, int layer, int) {
    // The caller's map id is ignored: what hangs in the cabin goes on the elevator's own map.
    if (item) item->SetLayer(layer, GameConst::MAP_ELEVATOR);
}

bool ElevatorItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    // Done only after the base has accepted the item. During a ride `state` is still the one from
    // before the press, so an arrival is treated as it would have been then.
    LockArrival(*item, state == State::Open);
    return true;
}

bool ElevatorItem::CanPlaceItem(BaseItem* item) {
    // What must stay on its floor is not taken in; held by a rider, it is left behind when the floor is stored.
    if (item && item->itemData() && item->itemData()->dontPutOtherScene) return false;
    return BaseItem::CanPlaceItem(item);
}

void ElevatorItem::TouchUpOnSameItem(TouchEventData& touch) {
    BaseItem::TouchUpOnSameItem(touch);
    if (anim != Anim::Static) return;
    engine::Node* button = btns.PressedAt(touch.curPos);
    // The button of the current floor does nothing: no click, no blocked touches.
    if (!button || button->Name() == std::to_string(curSceneId)) return;
    auto floor = ScriptParams::WholeNumbers(button->Name());
    // A button that names no floor of the building has nowhere to go.
    if (!floor || floor->size() != 1 || !SceneTransfer::IsPlace(floor->front())) return;
    AudioManager::Instance().PlaySound(AudioConst::BTN_1);
    changeSceneId = floor->front();
    SetSelectBtn(changeSceneId);
    // LateTick does not lift this block when it fires the event; OnRemove lifts it only if the
    // cabin goes while the ride is still running.
    SceneTransfer::BlockTouches();
    // The doors shut only in the picture: the cabin is stored as it stood.
    anim = Anim::CloseAndChangeScene;
    // `state` is only read here, never written, so a ride begun with open doors is packed as Open
    // even while the picture shows them shutting.
    if (state == State::Close) {
        animTimer = NEXT_FRAME;
    } else {
        animTimer = 0;
        AudioManager::Instance().PlaySound(AudioConst::ELEVATOR_DOOR);
    }
}

void ElevatorItem::LateTick() {
    if (anim == Anim::Static) return;
    animTimer += engine::Time::Delta();
    float slide = std::min(animTimer / SLIDE_SECONDS, 1.0f);
    bool closing = anim != Anim::Open;
    // The mix runs between the two door positions: half a second into closing, the right door is
    // at x = (3.4 + 1.33) / 2 = 2.365 and the left one at -2.365. In a ride they reach 1.33 after
    // one second and rest there until the lock ends at 1.6.
    PutDoors(closing ? glm::mix(openX, closeX, slide) : glm::mix(closeX, openX, slide));
    float lock = anim == Anim::Close ? CLOSE_LOCK_SECONDS : OPEN_LOCK_SECONDS;
    if (animTimer < lock) return;
    animTimer = 0;
    // `anim` is cleared before the event fires, so whoever handles it finds the cabin at rest, and
    // OnRemove no longer takes it for a cabin in mid-ride.
    Anim ended = anim;
    anim = Anim::Static;
    if (ended == Anim::CloseAndChangeScene && changeSceneId > 0)
        GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SCENE_BY_ELEVATOR, EventValue(changeSceneId)));
}

void ElevatorItem::PutDoors(float x) {
    if (engine::Node* left = leftDoor.Get()) {
        glm::vec3 at = left->LocalPosition();
        left->SetLocalPosition(glm::vec2(-x, at.y));
    }
    if (engine::Node* right = rightDoor.Get()) {
        glm::vec3 at = right->LocalPosition();
        right->SetLocalPosition(glm::vec2(x, at.y));
    }
}

void ElevatorItem::SetInsideReachable(bool reachable) {
    SetContentsReachable(*this, reachable);
}

AlertorItem* ElevatorItem::Alertor() {
    return alertorItem.As<AlertorItem>();
}

ElevatorButtonItem* ElevatorItem::CallButton() {
    return btnItem.As<ElevatorButtonItem>();
}

void ElevatorItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}

void ElevatorItem::OnRemove() {
    // A cabin taken away during a ride would leave the screen without touches for good.
    if (anim == Anim::CloseAndChangeScene && SceneTransfer::RemovedFromRunningPlace(*this))
        SceneTransfer::UnblockTouches();
    BaseItem::OnRemove();
}
