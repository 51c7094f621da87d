#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// A wind bell or cot mobile that rings and swings once at a tap; taps during the swing add nothing.
class WindBellItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;

private:
    engine::Handle<FrameAnimation> frameAnim;  // on the model
};
