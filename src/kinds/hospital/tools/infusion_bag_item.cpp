/*
 * Holds the liquid level of a drip bag and shows it as the fill of a tinted sprite. Init restores
 * the level from the archive, SetFillAmount keeps number and picture together, and PackData writes
 * the level back. CheckColls offers a dropped bag to a stand before the ordinary drop rules apply.
 */
#include "kinds/hospital/tools/infusion_bag_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/attribute_name.h"
#include "framework/consts/item_script_type_const.h"
#include "items/item_component_trigger.h"
#include "kinds/hospital/tools/infusion_support_item.h"

void InfusionBagItem::Init(std::shared_ptr<ItemArchiveData> data) {
    BaseItem::Init(std::move(data));
    waterSprite.Find(model.Get());
    if (engine::SpriteRenderer* liquid = waterSprite.Renderer()) {
        Color32 c = GetBodyColor();
        liquid->color = c.Tint();
    }
    // Stored as the level less one, so that a bag without the key is full.
    SetFillAmount(Archive().floatParam1 + 1.0f);
}

void InfusionBagItem::SetFillAmount(float val) {
    fillAmount = val;
    waterSprite.SetFill(val);
}

void InfusionBagItem::CheckColls() {
    for (const ColliderData& contact : itemCompColls) {
        ItemComponentTrigger* trigger = contact.trigger.Get();
        if (!trigger || trigger->type != ItemComponentTrigger::Type::InfusionBagBox) continue;
        auto* stand = dynamic_cast<InfusionSupportItem*>(trigger->owner.Get());
        // A stand that refuses the bag does not end the search: the next contact is tried, then
        // the base handling.
        if (stand && stand->ChangeInfusionBag(this)) return;
    }
    BaseItem::CheckColls();
}

void InfusionBagItem::PackData(ArchiveObject& obj) {
    BaseItem::PackData(obj);
    // The inverse of the sum in Init: a half-full bag is saved as -0.5 and loads as 0.5.
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - 1.0f);
}
