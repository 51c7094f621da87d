#pragma once
#include "engine/object.h"
#include "items/base_item.h"

/// A paper cup that fills up when a piece of popcorn touches it, taking the piece in; full, it holds nothing else on
/// it and can be eaten.
class PopcornCupItem : public BaseItem {
public:
    enum class State { Empty = 0, Full = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void OnItemTriggerEnter(const ColliderData& collData) override;
    bool CanPlaceItem(BaseItem* item) override;
    bool CanEat() override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State v);
    State GetState() const { return state; }

private:
    State state = State::Empty;
    engine::Handle<engine::Node> filling;  // shown while full
};
