#pragma once
#include "items/base_item.h"

/// A board sponge: carried across a paint board, it wipes white a box of its own size above where it is.
class BoardEraserItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchMove(TouchEventData& touch) override;

private:
    float width = 0, height = 0;  // of its touch box, units
};
