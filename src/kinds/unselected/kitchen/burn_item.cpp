/*
 * Burns while it holds something burnable, browning its children each frame. AttachItem and
 * ReleaseAttachItem decide the state, and ChangeState switches sound and smoke along with it,
 * doing nothing if the state stays the same.
 */
#include "kinds/unselected/kitchen/burn_item.h"

#include "engine/time.h"
#include "framework/consts/audio_const.h"
#include "kinds/unselected/kitchen/burning.h"

bool BurnItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    if (Burning::CanBurn(item) && !item->ParentItem() && CanHangItem(item)) {
        ChangeState(State::Burn);
        item->StartBurn();
    }
    return BaseItem::AttachItem(item, depthType, how, updatePosition);
}

void BurnItem::ChangeState(State v) {
    if (v == state) return;
    state = v;
    smoke.Prepare(*this);
    bool burning = state == State::Burn;
    if (burning)
        PlayAudio(AudioConst::GRILLING, true);
    else
        RemoveAudioPlayer();
    smoke.Show(burning);
}

void BurnItem::ReleaseAttachItem(BaseItem* item) {
    bool couldBurn = Burning::CanBurn(item);
    BaseItem::ReleaseAttachItem(item);
    // Checked after the base class has let the item go, so that it no longer counts: with two
    // burnable items, taking one leaves the burner on, and taking the second turns it off.
    if (state == State::Burn && couldBurn && !Burning::HoldsBurnable(*this)) ChangeState(State::Normal);
}

void BurnItem::LateTick() {
    BaseItem::LateTick();
    if (state == State::Burn) Burning::BurnChildren(*this, engine::Time::Delta());
}

void BurnItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    smoke.UpdateDepth(*this);
}
