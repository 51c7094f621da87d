#pragma once
#include "items/base_item.h"

/// A product slot of a drinks machine: a tap makes its product at the machine's delivery point. Its picture shows
/// while another may be made, so an empty slot can no longer be touched.
class VendingMachineBoxItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    /// Shows the slot's picture exactly while fewer of its products exist than it may make.
    void UpdateState();

private:
    void CreateItem();
};
