/*
 * Runs a cup as a small state machine: an outlet trigger sets AddFill, a mouth trigger sets
 * MinusFill, and LatedUpdateFill moves level and colour each frame by that state. RecoverNormal is
 * the one way back to Static, reached by leaving the trigger, letting go, running empty or being
 * removed. A dispenser must hear of both arrival and departure, so targetItem is kept until the
 * old owner has been told. Subclasses change loading, filling and storing through InitWater,
 * LatedUpdateFill and PackDetailData.
 */
#include "kinds/everyday/drinks/cup_item.h"

#include <algorithm>
#include <cmath>

#include "characters/character_item.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/audio_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kinds/everyday/drinks/water_dispenser_item.h"

namespace {

using TriggerType = ItemComponentTrigger::Type;

}  // namespace

void CupItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    InitWater(Archive());
}

void CupItem::InitWater(const ItemArchiveData& data) {
    waterSprite.Find(model.Get());
    SetLiquidColor(data.bodyColor);
    SetFillAmount(data.floatParam1);
    // What flows in colours a plain cup; a subclass that overrides InitWater may turn this off.
    needMixColor = true;
}

// The one place that writes the level, so the number stays within 0 to 1 and the sprite always
// agrees with it.
void CupItem::SetFillAmount(float val) {
    fillAmount = std::clamp(val, 0.0f, 1.0f);
    waterSprite.SetFill(fillAmount);
}

void CupItem::SetLiquidColor(Color32 color) {
    liquidColor = color;
    if (engine::SpriteRenderer* sprite = waterSprite.Renderer())
        sprite->color = engine::Color::FromBytes(color.r, color.g, color.b, 255);
}

Color32 CupItem::LiquidColor() const {
    return liquidColor;
}

void CupItem::AddFill(float val) {
    if (fillAmount < 1) SetFillAmount(std::min(1.0f, fillAmount + val));
}

void CupItem::MinusFill(float val) {
    if (fillAmount > 0) SetFillAmount(std::max(0.0f, fillAmount - val));
}

bool CupItem::RegistersCups(const BaseItem* owner) {
    if (!owner) return false;
    int type = owner->ScriptType();
    return type == ItemScriptTypeConst::WATER_DISPENSER || type == ItemScriptTypeConst::DYNAMO;
}

// --- at an outlet or a mouth ---

void CupItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (!trigger || !trigger->owner) return;
    if (trigger->type == TriggerType::Mouth) {
        // An empty cup does not open the mouth or tilt, and it leaves the present state and target
        // as they were.
        if (fillAmount <= 0) return;
        StartWorkingAt(trigger, State::MinusFill);
        if (auto* drinker = dynamic_cast<CharacterItem*>(trigger->owner.Get()))
            drinker->SetMouthState(CharacterItem::MouthState::Open);
        RotateToAngle(DRINK_ANGLE);
        PlayAudio(AudioConst::DRINKING, true);
    } else if (trigger->type == TriggerType::WaterOutlet) {
        // Read once on arrival, so the inflow keeps this colour for the whole stay at the outlet.
        mixColor = trigger->owner->GetBodyColor();
        StartWorkingAt(trigger, State::AddFill);
        if (RegistersCups(trigger->owner.Get()))
            if (auto* dispenser = dynamic_cast<WaterDispenserItem*>(trigger->owner.Get()))
                dispenser->AddTargetItem(this);
        PlayAudio(AudioConst::FRUIT_MACHINE, true);
    }
}

void CupItem::StartWorkingAt(ItemComponentTrigger* trigger, State working) {
    state = working;
    // Must come before targetItem changes, because LeaveTarget finds the dispenser to notify
    // through the old target.
    LeaveTarget();
    targetItem.Reset(trigger);
}

// Only notifies the owner: it leaves targetItem set, and the caller replaces or clears it.
void CupItem::LeaveTarget() {
    ItemComponentTrigger* old = targetItem.Get();
    if (!old || !RegistersCups(old->owner.Get())) return;
    if (auto* dispenser = dynamic_cast<WaterDispenserItem*>(old->owner.Get())) dispenser->RemoveTargetItem(this);
}

void CupItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // When outlets or mouths overlap, leaving one that is no longer the target does not stop the
    // work at the current one.
    if (collData.trigger && collData.trigger == targetItem) RecoverNormal();
}

void CupItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    RecoverNormal();
}

void CupItem::RecoverNormal() {
    State was = state;
    // Set before the early return, while the old state is kept in a local, since only a cup that
    // was drinking has to be turned back upright. A second call, such as letting go of a cup
    // already drunk empty, finds Static and no target and does nothing.
    state = State::Static;
    if (was == State::Static && !targetItem) return;
    ItemComponentTrigger* target = targetItem.Get();
    if (target && RegistersCups(target->owner.Get()))
        LeaveTarget();
    else if (auto* drinker = target ? dynamic_cast<CharacterItem*>(target->owner.Get()) : nullptr)
        drinker->SetMouthState(CharacterItem::MouthState::Normal);
    // A mouth that went away with its drinker still gives the cup back upright.
    if (was == State::MinusFill) RotateToAngle(0);
    // Cleared last, as the steps above still need the owner.
    targetItem.Reset();
    RemoveAudioPlayer();
}

void CupItem::OnRemove() {
    RecoverNormal();
    BaseItem::OnRemove();
}

// --- each frame ---

void CupItem::LateTick() {
    BaseItem::LateTick();
    LatedUpdateFill();
}

void CupItem::LatedUpdateFill() {
    float dt = engine::Time::Delta();
    switch (state) {
        case State::MinusFill:
            MinusFill(FILL_SPEED * dt);
            // Drinking ends itself at zero, two seconds after a full cup starts.
            if (fillAmount <= 0) RecoverNormal();
            break;
        case State::AddFill:
            // The colour mixes before the level rises, so that an empty cup takes the incoming colour at once.
            UpdateMixColor(mixColor);
            // A full cup stays in this state until it leaves the outlet or is let go; AddFill then
            // changes nothing.
            AddFill(FILL_SPEED * dt);
            break;
        case State::Static:
            break;
    }
}

void CupItem::UpdateMixColor(Color32 color) {
    // The frame time in seconds stands as the weight of the inflow against the present level, so a
    // fuller cup changes colour more slowly.
    if (needMixColor) SetLiquidColor(MixColor(liquidColor, color, fillAmount, engine::Time::Delta()));
}

// Averages two colours by weight. The limits on the shares mirror each other, so both always add
// up to one. At a level of 1 and a frame of 0.02 s, the old share 0.98 is cut to 0.97 and the new
// one raised to 0.03, so a channel going from 255 toward 0 becomes 247.
Color32 CupItem::MixColor(Color32 color1, Color32 color2, float fill1, float fill2) {
    float total = fill1 + fill2;
    // An empty cup gives the old colour no share at all, and a total of zero takes the incoming
    // colour without dividing.
    float w1 = total > 0 ? std::clamp(fill1 / total, 0.0f, MAX_OLD_SHARE) : 0.0f;
    float w2 = total > 0 ? std::clamp(fill2 / total, 1 - MAX_OLD_SHARE, 1.0f) : 1.0f;
    // Rounded: two equal colours mix to that colour, with no drift toward black.
    auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(w1 * a + w2 * b)); };
    return {mix(color1.r, color2.r), mix(color1.g, color2.g), mix(color1.b, color2.b), 255};
}

void CupItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    PackDetailData(obj);
}

// Stores the level as it is, just as InitWater reads it. The two form a pair: a subclass that
// shifts the level in one must shift it back in the other.
void CupItem::PackDetailData(ArchiveObject& obj) {
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount);
    obj.SetInt(AttributeName::BODY_COLOR_R, liquidColor.r);
    obj.SetInt(AttributeName::BODY_COLOR_G, liquidColor.g);
    obj.SetInt(AttributeName::BODY_COLOR_B, liquidColor.b);
}
