/*
 * Follows the mouth trigger that the brush touches and drives that character's mouth, the foam and
 * the sound from it. Entering sets the target, and leaving it or letting go of the brush clears it
 * through `ResetTarget`.
 */
#include "kinds/everyday/care/tooth_brush_item.h"

#include "characters/character_item.h"
#include "items/item_component_trigger.h"

void ToothBrushItem::OnItemCompTriggerEnter(const ColliderData& c) {
    BaseItem::OnItemCompTriggerEnter(c);
    ItemComponentTrigger* trigger = c.trigger.Get();
    if (!trigger || trigger->type != ItemComponentTrigger::Type::Mouth) return;
    auto* owner = dynamic_cast<CharacterItem*>(trigger->owner.Get());
    if (!owner) return;
    targetTrigger.Reset(trigger);
    targetItem.Reset(owner);
    owner->SetMouthState(CharacterItem::MouthState::Open);
    // The qualified calls are needed: this class overrides both methods to do nothing, so
    // unqualified ones would leave the brush without foam or sound.
    BaseItem::PlayDragEffect(BRUSH_EFFECT_Z);
    BaseItem::PlayDragSound();
}

void ToothBrushItem::OnItemCompTriggerExit(const ColliderData& c) {
    BaseItem::OnItemCompTriggerExit(c);
    // Only the current target's trigger ends the brushing; after passing from one mouth to a
    // second, leaving the first changes nothing here.
    if (!c.trigger || c.trigger != targetTrigger) return;
    ResetTarget();
    StopDragSound();
    StopDragEffect();
}

void ToothBrushItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    ResetTarget();
}

void ToothBrushItem::ResetTarget() {
    if (!targetItem) return;
    // The mouth is closed before the handle is cleared, as the handle is the only way to reach the
    // character.
    targetItem->SetMouthState(CharacterItem::MouthState::Normal);
    targetItem.Reset();
    targetTrigger.Reset();
}
