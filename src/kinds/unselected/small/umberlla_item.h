#pragma once
#include "items/base_item.h"

/// An umbrella: it opens, with a whoosh, when a hand takes it, and folds when it is put anywhere else.
class UmberllaItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void OnAttachItemComplete(bool updatePosition) override;
    void OnReleaseAttachItem(BaseItem* item) override;

    State GetState() const { return state; }

private:
    void CheckState();
    void SetState(State val);

    State state = State::Close;
};
