/*
 * Moves the vehicle along x in timed drives and, for a departure, ends in a change of scene. Init
 * reads the kind and the distances; each MoveToPoint method sets a start and a target, StartDrive
 * locks the riders and sets the box moving, and LateTick carries the drive out. A departure steps
 * curPointIndex from PARKED to CALLED_IN to DRIVEN_OFF and never back. The box's DoorClosed begins
 * the last drive together with a countdown, whose end fires the scene event.
 */
#include "kinds/hospital/ambulance/ambulance_item.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "items/parts/scene_transfer.h"
#include "items/parts/script_params.h"
#include "kinds/hospital/ambulance/ambulance_container_item.h"

namespace {

// The free parameters: "1,distance" for an arriving ambulance, "2,place,drive-in,drive-out" for a departing one.
constexpr size_t ARRIVAL_FIELDS = 2, DEPARTURE_FIELDS = 4;

}  // namespace

void AmbulanceItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    const std::string& params = itemData()->scriptParams;
    // Both the first number and the count must fit: "2,7,10,12" goes to place 7 after driving in
    // 10 and out 12, while "1,10,5" is refused. A refused text leaves the type None and moveDists
    // empty, and the type checks in the MoveToPoint methods then keep them from reading it.
    auto fields = ScriptParams::Numbers(params);
    if (fields && fields->size() == ARRIVAL_FIELDS && (*fields)[0] == static_cast<float>(Type::Arrival)) {
        type = Type::Arrival;
        moveDists = {(*fields)[1]};
    } else if (fields && fields->size() == DEPARTURE_FIELDS && (*fields)[0] == static_cast<float>(Type::Departure)) {
        type = Type::Departure;
        // The numbers are parsed as floats, so the place is rounded rather than cut off.
        changeSceneId = static_cast<int>(std::lround((*fields)[1]));
        moveDists = {(*fields)[2], (*fields)[3]};
    } else {
        engine::Log::Warning("ambulance {} stays parked: \"{}\" says neither how it arrives nor where it goes", Id(),
                             params);
    }
}

void AmbulanceItem::ResetState() {
    BaseItem::ResetState();
    // Must be read before any drive moves the node, because PackData stores this spot.
    glm::vec3 at = GetNode()->Position();
    originalX = at.x;
    originalY = at.y;
}

void AmbulanceItem::MoveToPoint0() {
    if (isPlayAnim || type != Type::Arrival) return;
    glm::vec3 at = GetNode()->Position();
    // Parked at 5 with a distance of 20, the vehicle jumps to 25 and drives back to 5.
    SetPosition(at.x + moveDists[0], at.y);
    startMoveX = at.x + moveDists[0];
    targetMoveX = startMoveX - moveDists[0];
    StartDrive(true);
}

void AmbulanceItem::MoveToPoint1() {
    // Works once, from PARKED: a second telephone call, during the drive or after it, changes
    // nothing. A positive distance drives to the left.
    if (isPlayAnim || type != Type::Departure || curPointIndex != PARKED) return;
    startMoveX = GetNode()->Position().x;
    targetMoveX = startMoveX - moveDists[0];
    curPointIndex = CALLED_IN;
    StartDrive(true);
}

void AmbulanceItem::MoveToPoint2() {
    if (isPlayAnim || type != Type::Departure || curPointIndex != CALLED_IN) return;
    startMoveX = GetNode()->Position().x;
    targetMoveX = startMoveX - moveDists[1];
    // Set before the drive ends, since LateTick reads it then to leave the riders locked.
    curPointIndex = DRIVEN_OFF;
    StartDrive(false);
}

void AmbulanceItem::StartDrive(bool findBox) {
    animTimer = 0;
    isPlayAnim = true;
    SetChildsEnabled(false);
    if (findBox) {
        AmbulanceContainerItem* box = FindBox();
        // Kept for the drive off, which passes false and uses this same box again. Without a box
        // the vehicle still drives, as isPlayAnim is already set.
        ambulance.Reset(box);
        if (!box) return;
        // SetState starts no slide, so shutting the box here does not itself lead to DoorClosed.
        box->SetState(AmbulanceContainerItem::State::Close);
    }
    if (AmbulanceContainerItem* box = ambulance.Get()) box->IsMove(true);
}

AmbulanceContainerItem* AmbulanceItem::FindBox() {
    for (BaseItem* child : ChildItems())
        if (child->ScriptType() == ItemScriptTypeConst::AMBULANCE_CONTAINER)
            return dynamic_cast<AmbulanceContainerItem*>(child);
    return nullptr;
}

void AmbulanceItem::LateTick() {
    BaseItem::LateTick();
    if (isPlayAnim) {
        // A fraction of the drive, not seconds: a frame of 0.02 s adds 0.004. The cap at 1 makes
        // the vehicle stop exactly on its target.
        animTimer = std::min(animTimer + engine::Time::Delta() / DRIVE_SECONDS, 1.0f);
        SetPosition(glm::mix(startMoveX, targetMoveX, animTimer), GetNode()->Position().y);
        if (animTimer >= 1.0f) {
            if (AmbulanceContainerItem* box = ambulance.Get()) box->IsMove(false);
            isPlayAnim = false;
            if (curPointIndex != DRIVEN_OFF) SetChildsEnabled(true);  // after driving off the riders stay untouchable
        }
    }
    // Runs alongside the drive: the delay of 1 is used up after 2 s, when the 5 s drive off is
    // about 40 percent done. At zero or below the outer test fails from then on, so the event
    // fires once.
    if (waitChangeSceneTimer > 0) {
        waitChangeSceneTimer -= engine::Time::Delta() * COUNTDOWN_RATE;
        if (waitChangeSceneTimer <= 0)
            GlobalEventSystem::Fire(BaseEvent(GameEvent::CHANGE_SCENE_BY_AMBULANCE, EventValue(changeSceneId)));
    }
}

void AmbulanceItem::SetChildsEnabled(bool v) {
    SetColliderEnabled(v);
    SetPlatformColliderEnable(v);
    for (BaseItem* child : ChildItems()) {
        // What lies in the box is governed by its door; unlocking it here after a drive would open
        // up contents behind a shut door.
        if (child->ScriptType() == ItemScriptTypeConst::AMBULANCE_CONTAINER) continue;
        child->SetColliderEnabled(v);
        child->SetPlatformColliderEnable(v);
        child->SetChildsColliderEnabled(v);
    }
}

void AmbulanceItem::DoorClosed() {
    if (isPlayAnim || type != Type::Departure) return;
    // Without a place to go to, the door just shuts: the child keeps playing here.
    if (!SceneTransfer::IsPlace(changeSceneId)) return;
    SceneTransfer::BlockTouches();
    MoveToPoint2();
    // While this is above zero, OnRemove knows that the touch block of this departure may still
    // have to be lifted.
    waitChangeSceneTimer = CHANGE_DELAY;
}

void AmbulanceItem::SetChildItemLayer(BaseItem* item, int layer, int) {
    // The map id passed in is ignored: children are always layered in the ambulance's own map.
    if (item) item->SetLayer(layer, GameConst::MAP_AMBULANCE);
}

void AmbulanceItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // During a drive the node is somewhere along the way, so the spot noted in ResetState is
    // stored instead of the current one.
    obj.SetFixed(AttributeName::X, originalX, StoredDecimals::POSITION);
    obj.SetFixed(AttributeName::Y, originalY, StoredDecimals::POSITION);
}

void AmbulanceItem::OnRemove() {
    // An ambulance taken away on its way out would leave the screen without touches for good.
    if (waitChangeSceneTimer > 0 && SceneTransfer::RemovedFromRunningPlace(*this)) SceneTransfer::UnblockTouches();
    BaseItem::OnRemove();
}
