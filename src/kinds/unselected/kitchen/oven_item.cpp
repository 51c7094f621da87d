/*
 * Starts baking when an item that can brown is about to go in, and stops when the last such item
 * leaves. While baking, each tick browns the contents by the frame's time.
 */
#include "kinds/unselected/kitchen/oven_item.h"

#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/audio_const.h"
#include "items/parts/needed_part.h"
#include "kinds/unselected/kitchen/burning.h"

bool OvenItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    // Tested before the base attaches the item, since an attached item has a parent and would fail
    // the last condition.
    if (Burning::CanBurn(item) && CanHangItem(item) && !item->ParentItem()) {
        IsBurn(true);
        item->StartBurn();
    }
    return ContainerItem::AttachItem(item, depthType, how, updatePosition);
}

void OvenItem::ReleaseAttachItem(BaseItem* item) {
    bool couldBurn = Burning::CanBurn(item);
    ContainerItem::ReleaseAttachItem(item);
    if (isBurn && couldBurn && !Burning::HoldsBurnable(*this)) IsBurn(false);
}

void OvenItem::LateTick() {
    ContainerItem::LateTick();
    if (isBurn) Burning::BurnChildren(*this, engine::Time::Delta());
}

void OvenItem::IsBurn(bool val) {
    // A further piece does not restart the sound or the smoke.
    if (val == isBurn) return;
    isBurn = val;
    if (val) {
        // The effect is made on the first bake and then only switched on and off.
        if (!smokeEfc.Get()) smokeEfc.Make(NeededPart(*this, "Efc"), itemData()->effect);
        smokeEfc.SetLoop(true);
        PlayAudio(AudioConst::GRILLING, true);
    } else {
        smokeEfc.SetLoop(false);
        RemoveAudioPlayer();
    }
}
