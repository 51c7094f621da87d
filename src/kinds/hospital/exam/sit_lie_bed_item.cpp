/*
 * Folds a bed between two poses and takes its occupant along. A press on the confirm button runs
 * Fold, which hangs the patient on the bed again in the new pose, flips the state and starts the
 * two frame animations. LateTick then slides the patient for a quarter of a second until EndSlide
 * gives back the colliders. While isChanging is set, further presses are ignored and nobody new
 * may lie or sit down. The linked display is switched whenever something is hung on the bed or
 * taken off.
 */
#include "kinds/hospital/exam/sit_lie_bed_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"
#include "framework/animation/frame_animation.h"
#include "framework/audio/audio_manager.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_script_type_const.h"
#include "items/touch_event_data.h"
#include "kinds/hospital/exam/body_data_item.h"

namespace {

FrameAnimation* AnimationOf(engine::Node* model, const char* name) {
    engine::Node* node = model ? model->Find(name) : nullptr;
    return node ? node->GetComponent<FrameAnimation>() : nullptr;
}

}  // namespace

void SitLieBeDItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    btnConfirm.Find(model.Get(), "BtnConfirm");
    frontAnim.Reset(AnimationOf(model.Get(), "Front"));
    backAnim.Reset(AnimationOf(model.Get(), "Back"));
    liePoint.Reset(model ? model->Find("LiePoint") : nullptr);
    sitPoint.Reset(model ? model->Find("SitPoint") : nullptr);
    if (liePoint && sitPoint) {
        // The seat is placed 0.852 + 0.25 = 1.102 above the lie point. A sitter hangs 0.852 below
        // it at SIT_AT, so with unscaled points under one parent she ends 0.25 above the lie
        // height.
        glm::vec3 lie = liePoint->LocalPosition();
        sitPoint->SetLocalPosition(glm::vec2(lie.x, lie.y + SIT_POINT_RISE + DIF_Y));
    }
    if (itemData() && !itemData()->scriptParams.empty()) bodyDataDisplayer.ById(itemData()->scriptParams);
    // Comes after the animation lookups because it moves them to the frame of the saved pose.
    SetBedState(Archive().state);
}

void SitLieBeDItem::SetBedState(int val) {
    // The bed starts as Lie, so a saved 0 returns here and the animations are not touched.
    if (val == static_cast<int>(state)) return;
    // Any value other than 1 counts as Lie, so the state stays one of the two known poses.
    state = val == static_cast<int>(State::Sit) ? State::Sit : State::Lie;
    for (FrameAnimation* anim : {frontAnim.Get(), backAnim.Get()}) {
        if (!anim) continue;
        if (state == State::Sit)
            anim->GotoLastFrame();
        else
            anim->GotoFirstFrame();
    }
}

void SitLieBeDItem::TouchDown(TouchEventData& touch) {
    BaseItem::TouchDown(touch);
    if (isChanging || !btnConfirm.IsPressedAt(touch.curPos)) return;
    Fold();
}

void SitLieBeDItem::Fold() {
    isChanging = true;
    std::vector<BaseItem*> children = ChildItems();
    // Only the first child is looked at, and only a character is carried. With none the bed still
    // folds and the timer still runs, just without a slide.
    BaseItem* patient = !children.empty() && children.front()->ScriptType() == ItemScriptTypeConst::CHARACTER
                            ? children.front()
                            : nullptr;
    character.Reset(patient);
    // Must come before the state flips, since the sound is chosen by the pose being left.
    PlayFoldSound();
    bool toLie = state == State::Sit;
    if (patient) {
        // Released and hung again in the new pose where it is, then slid there and turned with the bed: the lie
        // point is turned so that a patient lies along the bed.
        isRefolding = true;
        // Goes through this class's own override, where isRefolding keeps EndSlide from running;
        // otherwise the fold would lose its patient and its isChanging flag here.
        ReleaseAttachItem(patient);
        AttachItem(patient, DepthType::Front, toLie ? AttachType::LieCenter : AttachType::Sit, false);
        isRefolding = false;
        patient->SetColliderEnabled(false);  // after hanging again, which may have given it its colliders
        // Read after hanging her again, because a local position is relative to the current
        // parent.
        slideFrom = glm::vec2(patient->GetNode()->LocalPosition());
        slideTo = toLie ? LIE_AT : SIT_AT;
        patient->RotateToAngle(static_cast<float>(patient->CalculateAngle()));
    }
    // The new pose counts from the start of the slide, so a save made halfway stores the pose the
    // bed is moving to.
    state = toLie ? State::Lie : State::Sit;
    for (FrameAnimation* anim : {frontAnim.Get(), backAnim.Get()}) {
        if (!anim) continue;
        if (toLie)
            anim->PlayReversed();
        else
            anim->Play();
    }
    timer = 0;
}

void SitLieBeDItem::PlayFoldSound() const {
    const ItemData* config = itemData();
    // Exactly two sounds are needed, the first for leaving the sitting pose and the second for
    // leaving the lying one; any other number stays silent.
    if (!config || !config->quicklyClickSound || config->quicklyClickSound->size() != 2) return;
    const auto& sounds = *config->quicklyClickSound;
    AudioManager::Instance().PlaySound(state == State::Sit ? sounds[0] : sounds[1]);
}

void SitLieBeDItem::LateTick() {
    if (!isChanging) return;
    // With frames of 0.1 s the timer goes 0.4, 0.8, 1.2, and the third frame ends the slide.
    timer += SLIDE_SPEED * engine::Time::Delta();
    if (BaseItem* patient = character.Get())
        patient->GetNode()->SetLocalPosition(engine::Lerp(slideFrom, slideTo, timer));
    if (timer >= 1.0f) EndSlide();
}

void SitLieBeDItem::EndSlide() {
    // Also reached when the patient is taken off or the bed removed during a slide, so the
    // colliders switched off by Fold come back on those ways out too.
    isChanging = false;
    if (BaseItem* patient = character.Get()) patient->SetColliderEnabled(true);
    character.Reset();
}

bool SitLieBeDItem::AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) {
    bool attached = BaseItem::AttachItem(item, depthType, type, updatePosition);
    CheckDisplayerState();
    return attached;
}

void SitLieBeDItem::ReleaseAttachItem(BaseItem* item) {
    // A patient taken off in the middle of a slide is touchable again at once.
    if (item && item == character.Get() && !isRefolding) EndSlide();
    BaseItem::ReleaseAttachItem(item);
    CheckDisplayerState();
}

void SitLieBeDItem::CheckDisplayerState() {
    // Counts whatever hangs on the bed, not only characters. Callers run it after the base call so
    // that the child list is up to date.
    if (auto* display = bodyDataDisplayer.As<BodyDataItem>()) display->IsShowNum(!ChildItems().empty());
}

bool SitLieBeDItem::CanLie() {
    return state == State::Lie && !isChanging && BaseItem::CanLie();
}

bool SitLieBeDItem::CanSit() {
    // Sitting takes the same room as lying: whoever could lie on the flat bed may sit on the folded one.
    return state == State::Sit && !isChanging && BaseItem::CanLie();
}

void SitLieBeDItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetInt(AttributeName::STATE, static_cast<int>(state));
}

void SitLieBeDItem::OnRemove() {
    // Done before the base removal, while the patient is still known.
    if (isChanging) EndSlide();
    if (auto* display = bodyDataDisplayer.As<BodyDataItem>()) display->IsShowNum(false);
    BaseItem::OnRemove();
}
