#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A tissue box: each tap pops out a tissue, while the box still shows one on top.
class TissueBoxBItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void RemoveCreateItem(BaseItem* item) override;

    /// The tissue on top shows exactly while another may be taken.
    void CheckState();

private:
    engine::Handle<engine::Node> tissue;
};
