/*
 * Runs a toasting cycle: AttachItem starts the burn and smoke, LateTick browns the slice and then
 * pops it up, and ReleaseAttachItem makes ready for the next. One timer serves both phases, so it
 * is zeroed whenever one ends. isBurn stays true after the pop, keeping the smoke on; breakState
 * is what stops the browning.
 */
#include "kinds/unselected/kitchen/break_maker_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "items/parts/needed_part.h"
#include "kinds/unselected/kitchen/burning.h"

void BreakMakerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    breakState =
        Archive().state == static_cast<int>(BreakState::Completed) ? BreakState::Completed : BreakState::Static;
}

void BreakMakerItem::IsBurn(bool val) {
    if (val == isBurn) return;
    isBurn = val;
    // The effect is made only at the first burn; later ones just switch its loop on again.
    if (val && !smokeEfc.Get()) smokeEfc.Make(NeededPart(*this, "Efc"), itemData()->effect);
    smokeEfc.SetLoop(val);
}

bool BreakMakerItem::AttachItem(BaseItem* item, DepthType depthType, AttachType how, bool updatePosition) {
    // Tested before the base class attaches the item, so that only a slice without a parent starts
    // a burn.
    if (Burning::CanBurn(item) && !item->ParentItem() && CanHangItem(item)) {
        IsBurn(true);
        item->StartBurn();
        AudioManager::Instance().PlaySound(AudioConst::BREAK_MAKER_1);
    }
    anim = Anim::Static;
    animTimer = 0;
    bool attached = BaseItem::AttachItem(item, depthType, how, updatePosition);
    // When the state is Completed, as it may be after Init, the item goes to the popped height
    // instead of down in the toaster.
    if (attached && updatePosition && breakState == BreakState::Completed) item->SetLocalPosition(0, UP_POSITION);
    return attached;
}

void BreakMakerItem::ReleaseAttachItem(BaseItem* item) {
    if (isBurn && Burning::CanBurn(item)) IsBurn(false);
    breakState = BreakState::Static;
    anim = Anim::Static;
    BaseItem::ReleaseAttachItem(item);
}

void BreakMakerItem::RaiseSlices(float height) {
    for (BaseItem* child : ChildItems())
        if (Burning::CanBurn(child)) child->SetLocalPosition(0, height);
}

void BreakMakerItem::LateTick() {
    BaseItem::LateTick();
    float dt = engine::Time::Delta();
    if (anim == Anim::Up) {
        // The cap makes the slice stop at exactly 0.3. The pop takes 0.2 seconds; after 0.1 the
        // timer is 0.5 and the height 0.15.
        animTimer = std::min(animTimer + POP_SPEED * dt, 1.0f);
        RaiseSlices(UP_POSITION * animTimer);
        if (animTimer >= 1.0f) {
            anim = Anim::Static;
            animTimer = 0;
        }
        return;
    }
    if (!isBurn || breakState == BreakState::Completed) return;
    animTimer += dt;
    // Over the three seconds this adds up to about 7.5 seconds on a plain burner.
    Burning::BurnChildren(*this, TOAST_SPEED * dt);
    if (animTimer < TOAST_SECONDS) return;
    animTimer = 0;
    breakState = BreakState::Completed;
    anim = Anim::Up;
    AudioManager::Instance().PlaySound(AudioConst::BREAK_MAKER_2);
}

void BreakMakerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(breakState));
}
