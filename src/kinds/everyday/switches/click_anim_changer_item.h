#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// A part that plays its frames forwards with one tap and backwards with the next, such as a jack-in-the-box.
class ClickAnimChangerItem : public BaseItem {
public:
    enum class State { A = 0, B = 1 };  // B: the animation's end

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PlayQuicklyClickSound() override {}
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }

private:
    engine::Handle<FrameAnimation> frameAnim;
    State state = State::A;
};
