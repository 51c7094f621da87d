#pragma once
#include "kinds/everyday/containers/container_item.h"

/// A washing machine: a container that washes, suds swirling and the drum churning, while it is shut with something
/// inside, and shows what it held sparkling clean when its door opens again.
class WashingMachineItem : public ContainerItem {
public:
    void ResetState() override;
    void LateTick() override;

private:
    /// Washes when shut with something inside, else stops the suds and the churning.
    void CheckIsWashing();
};
