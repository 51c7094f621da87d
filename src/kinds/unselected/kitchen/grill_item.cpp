/*
 * Works out from the children which smoke zones have browning food over them, and derives the
 * state, the sound and each zone's smoke from that. The count is redone when such an item arrives
 * or leaves. LateTick browns the food while the state is Burn.
 */
#include "kinds/unselected/kitchen/grill_item.h"

#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/audio_const.h"
#include "kinds/unselected/kitchen/burning.h"

// An item belongs to the first zone whose edge is at or beyond its local x, or to the last zone
// when it lies past them all. With edges -1, 0 and 1, items at 0.4 and at 1.5 both light the third
// zone. This relies on the anchors' child order running from left to right.
void GrillItem::CalculateSmokeEnabled() {
    smoke.Prepare(*this);
    if (efcIntervals.size() != smoke.Count()) {
        efcIntervals.clear();
        for (size_t i = 0; i < smoke.Count(); ++i)
            efcIntervals.push_back(smoke.Anchor(i) ? smoke.Anchor(i)->LocalPosition().x : 0.0f);
    }
    smokeEnableds.assign(efcIntervals.size(), false);
    // Without anchors there is no last zone to fall back on: size() - 1 below would wrap around.
    if (efcIntervals.empty()) return;
    for (BaseItem* child : ChildItems()) {
        if (!Burning::CanBurn(child)) continue;
        float x = child->GetNode()->LocalPosition().x;
        size_t zone = efcIntervals.size() - 1;
        for (size_t i = 0; i < efcIntervals.size(); ++i)
            if (efcIntervals[i] >= x) {
                zone = i;
                break;
            }
        smokeEnableds[zone] = true;
    }
}

void GrillItem::CheckState() {
    CalculateSmokeEnabled();
    bool any = false;
    for (bool on : smokeEnableds) any = any || on;
    if (any) {
        if (state != State::Burn) PlayAudio(AudioConst::GRILLING, true);  // a second piece does not restart it
        state = State::Burn;
        for (size_t i = 0; i < smokeEnableds.size(); ++i) smoke.SetLoop(i, smokeEnableds[i]);
    } else {
        state = State::Normal;
        RemoveAudioPlayer();
        smoke.Show(false);
    }
}

bool GrillItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    bool attached = BaseItem::AttachItem(item, depthType, how, updatePosition);
    if (attached && Burning::CanBurn(item)) {
        // Runs after the base call, because the count reads the child list.
        CheckState();
        item->StartBurn();
    }
    return attached;
}

void GrillItem::ReleaseAttachItem(BaseItem* item) {
    bool couldBurn = Burning::CanBurn(item);
    BaseItem::ReleaseAttachItem(item);
    // The recount follows the release, so other food keeps its zones smoking.
    if (state == State::Burn && couldBurn) CheckState();
}

void GrillItem::LateTick() {
    BaseItem::LateTick();
    if (state == State::Burn) Burning::BurnChildren(*this, engine::Time::Delta());
}

void GrillItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    smoke.UpdateDepth(*this);
}
