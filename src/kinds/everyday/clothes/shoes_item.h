#pragma once
#include "items/base_item.h"

/// A pair of shoes. Dropped at a character's feet they are put on: the shoes worn so far fall off as an item of their
/// own, and these live on as the character's shoes id while the item goes.
class ShoesItem : public BaseItem {
public:
    /// Units: shoes let go this far or more above the character's origin miss its feet.
    static constexpr float MAX_DROP_HEIGHT = 0.2f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;

private:
    bool TryPutOn();
};
