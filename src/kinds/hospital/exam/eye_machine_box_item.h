#pragma once
#include "items/base_item.h"

class EyeMachineItem;

/// The step of the eye-test machine: whatever is put on it or taken off is reported to the machine it stands in.
class EyeMachineBoxItem : public BaseItem {
public:
    bool AttachItem(BaseItem* item, DepthType depthType, AttachType type, bool updatePosition) override;
    void ReleaseAttachItem(BaseItem* item) override;

    /// Takes everything off, last first, and lets each fall straight down where it stands; a patient stands again.
    void ReleaseEyeTestTool();

private:
    EyeMachineItem* Machine() const;
    void Report(BaseItem* item, bool arrived) const;
};
