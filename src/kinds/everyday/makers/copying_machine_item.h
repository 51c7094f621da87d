#pragma once
#include "items/base_item.h"
#include "items/parts/button.h"

/// A copier: a document lying on it is copied by a press of its confirm button, until as many copies as it may make
/// are about; then its error light shows.
class CopyingMachineItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void ResetState() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void AddCreateItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    /// The error light shows exactly while the copies are at their limit.
    void CheckState();
    bool CanCopy(const BaseItem* item) const;

private:
    bool AtLimit() const;

    Button btnConfirm;
};
