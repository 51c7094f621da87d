#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"

/// A gift machine: tapping its picture panel shows the next gift it offers, and its button makes the gift shown,
/// until as many as it may make are about.
class SelectCreateItemItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    int SelectIndex() const { return selectIndex; }

private:
    /// Shows the panel's picture `index`, or the first one when there is no such picture.
    void SetDisplayerImage(int index);
    void CreateSelected();

    int selectIndex = 0;
    Button displayer;  // its children are the pictures, each named by the item id it makes
    Button btnConfirm;
};
