#pragma once
#include "items/base_item.h"

/// A loose breathing mask: put on a patient by a finger, it breathes once.
class BreathingMaskItem : public BaseItem {
public:
    void OnAttachItemComplete(bool updatePosition) override;
};
