#include "kinds/everyday/drinks/feeder_item.h"

#include <cmath>

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "engine/render/sprite_renderer.h"
#include "framework/consts/attribute_name.h"

void FeederItem::InitWater(const ItemArchiveData& data) {
    waterSprite.Find(model.Get());
    if (engine::SpriteRenderer* sprite = waterSprite.Renderer()) {
        const engine::Color& c = sprite->color;  // the template's own milk
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(v * 255)); };
        liquidColor = {byte(c.r), byte(c.g), byte(c.b), 255};
    }
    SetFillAmount(data.floatParam1 + ARCHIVE_OFFSET);
    needMixColor = false;
}

void FeederItem::PackDetailData(ArchiveObject& obj) {
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - ARCHIVE_OFFSET);
}
