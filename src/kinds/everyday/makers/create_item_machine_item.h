#pragma once
#include "items/base_item.h"

/// A stand that always offers one of the items it makes, sitting on it: take it away, and the next is there, until
/// as many as it may make are about.
class CreateItemMachineItem : public BaseItem {
public:
    void LateTick() override;
    void ResetState() override;
    void ReleaseAttachItem(BaseItem* item) override;
    void RemoveCreateItem(BaseItem* item) override;

    /// Puts a new product on the stand when it holds nothing and the maker rule allows.
    void CreateItem();

private:
    // A product that left the scene while it still sat on the stand; the next one comes a frame later, when it is
    // clear whether the stand itself is leaving with it.
    bool remakePending = false;
};
