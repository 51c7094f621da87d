/*
 * Replaces how a cup loads and stores its liquid, keeping the sprite's own colour and shifting the
 * level by one.
 */
#include "kinds/everyday/drinks/feeder_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/attribute_name.h"

void FeederItem::InitWater(const ItemArchiveData& data) {
    waterSprite.Find(model.Get());
    if (engine::SpriteRenderer* sprite = waterSprite.Renderer()) {
        liquidColor = Color32::Of(sprite->color);  // the template's own milk
        liquidColor.a = Color32::White().a;
    }
    // A stored 0 loads as full, and half full is stored as -0.5.
    SetFillAmount(data.floatParam1 + ARCHIVE_OFFSET);
    needMixColor = false;
}

void FeederItem::PackDetailData(ArchiveObject& obj) {
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - ARCHIVE_OFFSET);
}
