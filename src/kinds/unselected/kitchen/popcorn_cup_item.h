#pragma once
#include "items/base_item.h"
#include "kinds/unselected/kitchen/filling.h"

/// A paper cup that fills up when a piece of popcorn touches it, taking the piece in; full, it holds nothing else on
/// it and can be eaten.
class PopcornCupItem : public BaseItem {
public:
    using State = Filling::State;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    bool CanPlaceItem(BaseItem* item) override;
    bool CanEat() override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State v) { filling.Set(v); }
    State GetState() const { return filling.Get(); }

private:
    Filling filling;  // "Popcorn"
};
