#pragma once
#include "items/base_item.h"

/// A cash machine: each tap hands out one of its coins, until as many as it holds are about; then its empty sign
/// lights and a tap only buzzes, until one of them leaves the scene.
class ATMItem : public BaseItem {
public:
    enum class State { Full = 0, Empty = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void RemoveCreateItem(BaseItem* item) override;

    State GetState() const { return state; }

private:
    /// The sign follows the stock: "Empty" shows exactly while no more may be handed out.
    void CheckState();

    State state = State::Full;
};
