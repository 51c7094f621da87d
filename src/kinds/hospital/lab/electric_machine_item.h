#pragma once
#include <memory>

#include "items/base_item.h"

/// The zapper box of the lab. Laid on the claw machine it becomes part of it: the claw machine switches its colliders
/// off while it lies there and on again when it is lifted off, so the box itself does nothing beyond a plain item.
class ElectricMachineItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void CheckColls() override;
};
