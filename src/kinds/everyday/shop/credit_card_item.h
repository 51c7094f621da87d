#pragma once
#include "items/base_item.h"

/// A payment card: swiped over a card terminal while it is carried, it pays the amount the terminal shows.
class CreditCardItem : public BaseItem {
public:
    void OnItemTriggerEnter(const ColliderData& contact) override;
};
