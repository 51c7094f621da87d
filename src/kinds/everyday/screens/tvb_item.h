#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// A television playing a little cartoon that a tap freezes on the picture it shows and the next tap lets run on. The
/// frozen picture is kept.
class TVBItem : public BaseItem {
public:
    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    /// 0 lets the cartoon run; k from 1 freezes it on frame k - 1.
    void SetState(int val);
    int GetState() const { return state; }

private:
    engine::Handle<FrameAnimation> frameAnim;  // on the screen "Light"
    int state = 0;
};
