#pragma once
#include "kinds/everyday/containers/container_item.h"

/// A dish washer: a cupboard whose door, once it has swung open, lets out a sparkle of clean, full or empty.
class DishWasherItem : public ContainerItem {
public:
    void LateTick() override;

private:
    static constexpr glm::vec3 SPARKLE_OFFSET{0.0f, 0.5f, -0.0004f};  // from the item's position
};
