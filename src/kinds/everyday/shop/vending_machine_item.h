#pragma once
#include <glm/vec2.hpp>

#include "items/base_item.h"

/// A drinks machine: its slots are the product buttons, and what they make comes out at its delivery point.
class VendingMachineItem : public BaseItem {
public:
    /// The world point of "CreatePoint"; the machine's own position, with an error logged, when the model has none.
    glm::vec2 GetCreatePosition() const;
};
