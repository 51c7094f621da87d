#pragma once
#include "kinds/everyday/makers/create_item_machine_item.h"

/// A box of tissues that always offers the next one, and rustles as a tissue is pulled out.
class TissueBoxItem : public CreateItemMachineItem {
public:
    void ReleaseAttachItem(BaseItem* item) override;
};
