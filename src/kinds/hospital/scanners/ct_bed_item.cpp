/*
 * Slides the bed's top between two x positions and tells the console when to run its readings.
 * ClickButton sets the ends of the slide and changes the state at once, so during a slide the
 * state names where the top is going. LateTick moves the top and, on arrival, starts the readings
 * if someone lies there. AttachItem and ReleaseAttachItem cover people who come or go while the
 * bed stays put.
 */
#include "kinds/hospital/scanners/ct_bed_item.h"

#include <algorithm>

#include "data/item_archive_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "kinds/hospital/scanners/ct_item.h"

void CTBedItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    ct.ByScriptType(ItemScriptTypeConst::CT);
    SetModelX(RIGHT_X);
}

void CTBedItem::ResetState() {
    BaseItem::ResetState();
    // A patient stored while the top was in the ring is laid back on its lie point, where the top now is; her place
    // on the map is told too, since a character resets to it, before or after this.
    for (BaseItem* child : ChildItems()) {
        AttachType how = child->GetAttachType();
        // Children held in any other way keep their own place.
        if (how != AttachType::LieLeft && how != AttachType::LieRight && how != AttachType::LieCenter) continue;
        // The local position is cleared first, because the world position read next is what goes
        // into both the archive and the map place.
        child->SetLocalPosition(0, 0);
        glm::vec2 at(child->GetNode()->Position());
        child->SetArchiveDataPosition(at);
        child->Archive().mapX = at.x;
        child->Archive().mapY = at.y;
    }
}

void CTBedItem::SetModelX(float x) {
    if (model) model->SetLocalPosition(glm::vec2(x, model->LocalPosition().y));
}

void CTBedItem::IsCTRunning(bool val) {
    if (auto* console = ct.As<CTItem>()) console->IsRunning(val);
}

void CTBedItem::ClickButton() {
    // A touch during a slide changes nothing, so the start and end of the slide always match the
    // top's true place.
    if (isPlayAnim) {
        AudioManager::Instance().PlaySound(AudioConst::ERROR);
        return;
    }
    if (state == State::Running) {
        curVal = LEFT_X, targetVal = RIGHT_X;
        // Going out, the readings stop as the slide begins; going in, they wait for its end in
        // LateTick.
        IsCTRunning(false);
        state = State::Static;
    } else {
        curVal = RIGHT_X, targetVal = LEFT_X;
        state = State::Running;
    }
    AudioManager::Instance().PlaySound(AudioConst::CT_BED_1);
    isPlayAnim = true;
    timer = 0;
}

void CTBedItem::LateTick() {
    BaseItem::LateTick();
    if (!isPlayAnim) return;
    // Counts the share of the slide done, capped at 1 so that the top ends exactly on its target.
    // Halfway in, 0.5 between 0 and -1.8 puts it at -0.9.
    timer = std::min(timer + engine::Time::Delta() / SLIDE_SECONDS, 1.0f);
    SetModelX(engine::Lerp(curVal, targetVal, timer));
    if (timer < 1.0f) return;
    isPlayAnim = false;
    if (state == State::Static)
        IsCTRunning(false);
    else if (!ChildItems().empty())
        IsCTRunning(true);
}

bool CTBedItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    if (!BaseItem::AttachItem(item, depthType, type, updatePosition)) return false;
    if (state == State::Running) IsCTRunning(true);
    return true;
}

void CTBedItem::ReleaseAttachItem(BaseItem* item) {
    BaseItem::ReleaseAttachItem(item);
    // Tested after the base release, so that the one leaving no longer counts.
    if (ChildItems().empty()) IsCTRunning(false);
}
