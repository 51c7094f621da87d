#pragma once
#include "items/parts/open_closed_looks.h"
#include "kinds/everyday/bins/trashcan_item.h"

/// A toilet: a tap lifts or drops the lid, and only with the lid up does it flush away what drops in from above.
class ClosestoolItem : public TrashcanItem {
public:
    enum class State { Close = 0, Open = 1 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    bool CanDestroyItem(BaseItem* item) override;
    void PackData(ArchiveObject& obj) override;

protected:
    /// Only the bowl squashes; the item keeps its place and size.
    void ShowSquash(glm::vec2 scale) override;

private:
    void SetState(State val);

    State state = State::Close;  // as the template draws it
    OpenClosedLooks looks;
};
