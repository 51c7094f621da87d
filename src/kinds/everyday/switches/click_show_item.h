#pragma once
#include "items/base_item.h"

/// Shows or hides one named part of the item with a tap, such as the toast of a toaster. Kinds that do more when
/// the part comes and goes extend it through SetState.
class ClickShowItem : public BaseItem {
public:
    enum class State { Hide = 0, Show = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    virtual void SetState(State val);
    State GetState() const { return state; }

protected:
    /// The part named by the record's free parameters; null when the model has none of that name.
    engine::Node* Part() const;

    State state = State::Hide;
};
