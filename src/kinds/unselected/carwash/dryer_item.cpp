/*
 * Moves a cover, a row of dryers and their nozzles through a cycle of three taps: open and rise,
 * blow, then fold away. QuicklyTouch sets the new state at once and the starting values of the
 * movement, and LateTick moves one kind of part at a time towards its end value. SetState instead
 * puts all parts in their final places, as Init needs for a stored state. The wind effect hangs on
 * the first dryer's nozzle, and its depth is set apart from it.
 */
#include "kinds/unselected/carwash/dryer_item.h"

#include <algorithm>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/parts/anchored_effect.h"
#include "items/parts/needed_part.h"

void DryerItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    // Kept for PlaceWind, which sets the wind's depth by the brush arch and also copes with there
    // being none.
    carBrush.ByScriptType(ItemScriptTypeConst::CAR_BRUSH);
    cover.Reset(NeededPart(*this, model.Get(), "Cover"));
    if (engine::Node* c = cover.Get()) c->SetLocalZ(PART_DEPTH);
    dryersTrans.Reset(NeededPart(*this, model.Get(), "Dryers"));
    if (engine::Node* all = dryersTrans.Get()) {
        const auto& list = all->Children();
        for (size_t i = 0; i < list.size(); ++i) {
            // Leaves a free step between dryers for the nozzles: the dryers stand at 2, 4 and 6
            // steps, and their nozzles, one step further, at 3, 5 and 7, if nothing is scaled.
            list[i]->SetLocalZ(2.0 * static_cast<double>(i + 1) * PART_DEPTH);
            if (engine::Node* nozzle = list[i]->Child(0)) nozzle->SetLocalZ(PART_DEPTH);
            dryers.emplace_back(list[i]);
        }
    }
    int stored = Archive().state;
    // A stored number outside the enum falls back to Down.
    SetState(stored >= 0 && stored <= static_cast<int>(State::UpLaunch) ? static_cast<State>(stored) : State::Down);
}

// Overwrites all three current values along with the nodes, so a later tap animates from the pose
// shown. It starts no movement of its own.
void DryerItem::SetState(State val) {
    state = val;
    bool up = state != State::Down;
    curCoverX = up ? COVER_OPEN_X : COVER_CLOSE_X;
    curY = up ? UP_Y : DOWN_Y;
    dryerAngle = state == State::UpLaunch ? LAUNCH_ANGLE : NORMAL_ANGLE;
    SetCoverX(curCoverX);
    SetDryersY(curY);
    SetNozzleAngle(dryerAngle);
    if (state == State::UpLaunch) PlayWindEffect();
}

void DryerItem::SetCoverX(float x) {
    if (engine::Node* c = cover.Get()) c->SetLocalPosition(glm::vec2(x, c->LocalPosition().y));
}

void DryerItem::SetDryersY(float y) {
    for (const auto& handle : dryers)
        if (engine::Node* dryer = handle.Get()) dryer->SetLocalPosition(glm::vec2(dryer->LocalPosition().x, y));
}

void DryerItem::SetNozzleAngle(float degrees) {
    for (const auto& handle : dryers)
        if (engine::Node* nozzle = handle ? handle->Child(0) : nullptr) nozzle->SetRotation(degrees);
}

void DryerItem::PlayWindEffect() {
    const ItemData* config = itemData();
    if (!config || config->dragEfc.empty()) return;
    if (!windEfc.Get()) {
        // Only the first dryer carries the wind; with no dryers or a lost first one there is no
        // nozzle to search.
        engine::Node* nozzle = dryers.empty() || !dryers.front() ? nullptr : dryers.front()->Child(0);
        efcTrans.Reset(NeededPart(*this, nozzle, "Efc"));
        windEfc.Make(efcTrans.Get(), config->dragEfc, WIND_DEPTH);
        // Needed right after the effect is made, because earlier calls from UpdateFrontDepth found
        // no wind and returned.
        PlaceWind();
    }
    SetEffectLoop(windEfc.Get(), true);
}

void DryerItem::PlaceWind() {
    engine::Node* wind = windEfc.Get();
    engine::Node* anchor = efcTrans.Get();
    if (!wind || !anchor) return;
    if (BaseItem* arch = carBrush.Get()) {
        glm::vec3 at = anchor->Position();
        // Takes x and y from the nozzle but the depth from the arch, so the wind is layered
        // against the arch and not against the dryer.
        wind->SetPosition(glm::vec3(at.x, at.y, static_cast<float>(arch->GetNode()->WorldZ() + WIND_BEHIND)));
    } else {
        wind->SetLocalPosition(glm::vec3(0.0f, 0.0f, WIND_FRONT));
    }
}

void DryerItem::UpdateFrontDepth() {
    BaseItem::UpdateFrontDepth();
    // The wind's depth is set in world terms when there is an arch, so it is worked out again
    // after the item's own depth update.
    PlaceWind();
}

void DryerItem::QuicklyTouch(TouchEventData& touch) {
    BaseItem::QuicklyTouch(touch);
    // Taps are dropped while parts move, so each case below can count on the previous movement
    // having reached its end.
    if (animState != Anim::Static) return;
    switch (state) {
        case State::Down:
            state = State::UpStatic;
            animState = Anim::Up;
            // The stage must go back to 0, as the last movement leaves it at 1 or 2 and the cover
            // step would be skipped.
            animStage = 0;
            curY = DOWN_Y;
            curCoverX = COVER_CLOSE_X;
            PlayAudio(AudioConst::DRYER_OPEN, false);
            break;
        case State::UpStatic:
            state = State::UpLaunch;
            animState = Anim::Launch;
            dryerAngle = NORMAL_ANGLE;
            PlayWindEffect();
            PlayAudio(AudioConst::CAR_DRYER, true);
            break;
        case State::UpLaunch:
            state = State::Down;
            animState = Anim::Down;
            animStage = 0;
            curY = UP_Y;
            curCoverX = COVER_OPEN_X;
            dryerAngle = LAUNCH_ANGLE;
            // The wind stops at the tap itself, while the nozzles have yet to turn back.
            SetEffectLoop(windEfc.Get(), false);
            PlayAudio(AudioConst::DRYER_CLOSE, false);
            break;
    }
}

void DryerItem::LateTick() {
    float dt = engine::Time::Delta();
    switch (animState) {
        case Anim::Static:
            return;
        case Anim::Up:
            // The cover slides fully open before the dryers begin to rise.
            if (animStage == 0) {
                curCoverX = engine::MoveTowards(curCoverX, COVER_OPEN_X, SLIDE_SPEED * dt);
                SetCoverX(curCoverX);
                // The exact comparison works because MoveTowards returns the target itself once
                // the remaining distance fits in one step.
                if (curCoverX == COVER_OPEN_X) animStage = 1;
            } else {
                curY = engine::MoveTowards(curY, UP_Y, SLIDE_SPEED * dt);
                SetDryersY(curY);
                if (curY == UP_Y) animState = Anim::Static;
            }
            break;
        case Anim::Launch:
            dryerAngle = engine::MoveTowards(dryerAngle, LAUNCH_ANGLE, TURN_SPEED * dt);
            SetNozzleAngle(dryerAngle);
            if (dryerAngle == LAUNCH_ANGLE) animState = Anim::Static;
            break;
        case Anim::Down:
            // Undoes the earlier steps in reverse: nozzles back to their normal angle, then dryers
            // down, then the cover shut over them.
            if (animStage == 0) {
                dryerAngle = engine::MoveTowards(dryerAngle, NORMAL_ANGLE, TURN_SPEED * dt);
                SetNozzleAngle(dryerAngle);
                if (dryerAngle == NORMAL_ANGLE) animStage = 1;
            } else if (animStage == 1) {
                curY = engine::MoveTowards(curY, DOWN_Y, SLIDE_SPEED * dt);
                SetDryersY(curY);
                if (curY == DOWN_Y) animStage = 2;
            } else {
                curCoverX = engine::MoveTowards(curCoverX, COVER_CLOSE_X, SLIDE_SPEED * dt);
                SetCoverX(curCoverX);
                if (curCoverX == COVER_CLOSE_X) animState = Anim::Static;
            }
            break;
    }
}

void DryerItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // Stores the state asked for, without the movement or its stage: a dryer saved while rising is
    // stored as UpStatic and comes back open and fully raised.
    if (state != State::Down) obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}
