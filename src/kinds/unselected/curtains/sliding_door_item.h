#pragma once
#include "items/base_item.h"

/// A sliding door: a tap slides it open to the right or shut to the left over a second. Where it stands is kept.
class SlidingDoorItem : public BaseItem {
public:
    enum class State { Left = 0, Right = 1 };
    enum class Anim { Static = 0, MoveRight = 1, MoveLeft = 2 };

    static constexpr float RIGHT_POSITION = 3.74f;  // the model's local x when slid open

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    State GetState() const { return state; }

private:
    static constexpr float MOVE_SECONDS = 1.0f;

    void ShowAt(float x);

    State state = State::Left;
    Anim anim = Anim::Static;
    float animTimer = 0;
};
