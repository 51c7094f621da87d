/*
 * Turns the tyres during a drag and keeps one rider's turned side in step with the chair: set on
 * attaching, renewed on a flip, undone on release.
 */
#include "kinds/hospital/ambulance/ride_item.h"

#include "characters/character_item.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/time.h"

void RideItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    if (engine::Node* m = model.Get()) {
        leftTyre.Reset(m->Find("LeftTyre"));
        rightTyre.Reset(m->Find("RightTyre"));
    }
}

void RideItem::LateTick() {
    BaseItem::LateTick();
    if (!isDrag) return;
    // The angle is kept between drags, so the wheels go on from where they stopped.
    angle -= TYRE_TURN_SPEED * engine::Time::Delta();
    for (const auto& tyre : {leftTyre, rightTyre})
        if (engine::Node* t = tyre.Get()) t->SetLocalRotation(angle);
}

bool RideItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, how, updatePosition)) return false;
    auto* rider = dynamic_cast<CharacterItem*>(item);
    // The first character becomes the rider; later ones and plain things are attached without
    // replacing it.
    if (!rideCharacter && rider && rider->IsCharacter()) {
        rideCharacter.Reset(rider);
        TurnRider(true);
    }
    return true;
}

void RideItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    if (!item || item != rideCharacter.Get()) return;
    // Has to come before the handle is cleared, because TurnRider finds the rider through it.
    TurnRider(false);
    rideCharacter.Reset();
}

void RideItem::FlipHorizontal(bool turnToFront) {
    BaseItem::FlipHorizontal(turnToFront);
    // Follows the base flip, as TurnRider reads the direction from the archive anew.
    if (rideCharacter) TurnRider(true);
}

void RideItem::TurnRider(bool toBack) {
    constexpr int FACING_LEFT = -1;
    if (CharacterItem* rider = rideCharacter.Get()) rider->SetHalfSideToBack(toBack, Archive().dirX == FACING_LEFT);
}
