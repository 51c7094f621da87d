#pragma once
#include "kinds/everyday/clothes/garment_item.h"

/// A baby's garment. Dropped on a baby's body it dresses the baby, whose old garment falls off as an item of its own;
/// the garment that dressed lives on as the baby's tops id and the item goes. A character cannot wear it.
class BabyClothingItem : public GarmentItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;
    void PackData(ArchiveObject& obj) override;

protected:
    void InitBody() override;

private:
    bool TryDressBaby();
};
