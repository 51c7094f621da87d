#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/bin_mouth.h"
#include "items/parts/open_closed_looks.h"

/// A lidded bin: taps open and shut it, and only while it is open does it take what drops in from above.
class TrashcanBItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    /// With two quick-click sounds, the first opens the lid and the second shuts it.
    void PlayQuicklyClickSound() override;
    bool CanDestroyItem(BaseItem* item) override;
    engine::Node* GetDestroyPoint() override;
    void PackData(ArchiveObject& obj) override;

private:
    void SetState(State val);

    BinMouth destroyPoint;
    State state = State::Close;  // as the template draws it
    OpenClosedLooks looks;
};
