#pragma once
#include "items/base_item.h"

/// A loose tyre. Dropped on a car's wheel it is fitted there and used up, and the car's old tyre pops off; dropped
/// anywhere else it lands as anything else does. Its record's tyre id says which tyre it is.
class TyreItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;

private:
    /// Fits the tyre on the first car wheel it met; false when it met none.
    bool TryFit();
};
