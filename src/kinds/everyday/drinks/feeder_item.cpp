#include "kinds/everyday/drinks/feeder_item.h"

#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "framework/consts/attribute_name.h"

void FeederItem::InitWater(const ItemArchiveData& data) {
    waterSprite.Find(model.Get());
    SetFillAmount(data.floatParam1 + ARCHIVE_OFFSET);
    needMixColor = false;
}

void FeederItem::PackDetailData(ArchiveObject& obj) {
    obj.SetFloat(AttributeName::FLOAT_PARAM_1, fillAmount - ARCHIVE_OFFSET);
}
