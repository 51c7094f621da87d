/*
 * Empties a syringe while it touches a hand trigger. Entering a hand sets targetItem, LateTick
 * drains as long as that is set, and leaving the hand, lifting the finger or running dry clears
 * it. SetFillAmount keeps the liquid and the plunger in step with the amount.
 */
#include "kinds/hospital/exam/needle_tubing_item.h"

#include "characters/character_item.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "items/item_component_trigger.h"

void NeedleTubingItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    waterSprite.Find(model.Get());
    if (engine::SpriteRenderer* liquid = waterSprite.Renderer()) {
        Color32 color = GetBodyColor();
        liquid->color = color.Tint();
    }
    pole.Reset(model ? model->Find("Pole") : nullptr);
    // Stored less one, so that a new syringe is full; a full one keeps the look of its drawing.
    float archived = Archive().floatParam1 + 1;
    // A save without the value reads as 0 and so as 1, full. A syringe with 0.4 left is stored as
    // -0.6 and comes back as 0.4.
    if (archived != 1) SetFillAmount(archived);
}

void NeedleTubingItem::SetFillAmount(float val) {
    fillAmount = val;
    waterSprite.SetFill(val);
    // The plunger sits at 0.30 when full and 0.11 when empty.
    if (pole) pole->SetLocalPosition(glm::vec2(pole->LocalPosition().x, val * POLE_SCALE + POLE_BASE));
}

void NeedleTubingItem::OnItemCompTriggerEnter(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerEnter(collData);
    ItemComponentTrigger* trigger = collData.trigger.Get();
    if (!trigger || fillAmount <= 0) return;
    using Type = ItemComponentTrigger::Type;
    if (trigger->type != Type::LeftHand && trigger->type != Type::RightHand) return;
    targetItem.Reset(trigger);
    // The cure comes with the first contact, not when the syringe is empty, so a brief touch is
    // enough.
    if (auto* patient = dynamic_cast<CharacterItem*>(trigger->owner.Get())) patient->Cure();
}

void NeedleTubingItem::OnItemCompTriggerExit(const ColliderData& collData) {
    BaseItem::OnItemCompTriggerExit(collData);
    // Leaving a hand other than the one being injected does not stop the injection.
    if (collData.trigger.Get() == targetItem.Get()) targetItem.Reset();
}

void NeedleTubingItem::LateTick() {
    BaseItem::LateTick();
    if (!targetItem) return;
    // A full syringe lasts four seconds of contact.
    SetFillAmount(fillAmount - EMPTY_SPEED * engine::Time::Delta());
    if (fillAmount <= 0) targetItem.Reset();
}

void NeedleTubingItem::TouchUp(TouchEventData& touch) {
    BaseItem::TouchUp(touch);
    // After the finger lifts, draining starts again only when a hand is entered anew.
    targetItem.Reset();
}

void NeedleTubingItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - 1);
}
