#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class FrameAnimation;

/// A part with an open and a closed look, such as a lid or a little door, switched by a tap. Each look carries the
/// box that the item is touched by in that state; with a frame animation on the model the switch is animated.
class ClickChangerItem : public BaseItem {
public:
    enum class State { Close = 0, Open = 1 };
    enum class Anim { Static = 0, Open = 1, Close = 2 };

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PlayQuicklyClickSound() override {}
    void PackData(ArchiveObject& obj) override;

    void SetState(State val);
    State GetState() const { return state; }

private:
    /// The first configured sound as the part opens, the second as it closes; none unless exactly two are given.
    void PlayOCSound();
    void TakeShapeOf(engine::Node* look);

    engine::Handle<engine::Node> open, close;
    engine::Handle<FrameAnimation> frameAnim;
    State state = State::Close;
    Anim anim = Anim::Static;
};
