#pragma once
#include "items/base_item.h"
#include "items/parts/fill_sprite.h"

/// A drip bag: dropped on a drip stand's hanger it hangs there and the line drains it; its level is kept.
class InfusionBagItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;
    void PackData(ArchiveObject& obj) override;

    /// 1 full, 0 empty.
    void SetFillAmount(float val);
    float FillAmount() const { return fillAmount; }

private:
    float fillAmount = 1.0f;
    FillSprite waterSprite;
};
