#pragma once
#include "items/base_item.h"
#include "kinds/unselected/kitchen/filling.h"

/// A cone that fills with ice cream when it touches an ice-cream machine; full, it holds nothing else on it.
class IceCreamItem : public BaseItem {
public:
    using State = Filling::State;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    bool CanPlaceItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State v) { filling.Set(v); }
    State GetState() const { return filling.Get(); }

private:
    Filling filling;  // "IceCream"
};
