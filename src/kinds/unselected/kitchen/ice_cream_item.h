#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A cone that fills with ice cream when it touches an ice-cream machine; full, it holds nothing else on it.
class IceCreamItem : public BaseItem {
public:
    enum class State { Empty = 0, Full = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    bool CanPlaceItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State v);
    State GetState() const { return state; }

private:
    State state = State::Empty;
    engine::Handle<engine::Node> filling;  // shown while full
};
