#pragma once
#include "data/color32.h"
#include "items/base_item.h"

/// A pot of paint for the drawing board: a tap chooses its colour, and the chosen pot stands a little raised while
/// the others rest. Whether it is chosen, and its colour, are kept.
class BrushItem : public BaseItem {
public:
    enum class State { Default = 0, Up = 1 };
    enum class AnimState { Static = 0, Up = 1, Down = 2 };

    static constexpr float MOVE_SPEED = 1.6f;  // units per second
    static constexpr float RAISE = 0.2f;       // how much higher a chosen pot stands

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void QuicklyTouch(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetState(State v);

    State state = State::Default;
    Color32 paintColor;

private:
    void ShowAt(float y);

    AnimState animState = AnimState::Static;
    float originalY = 0, upY = 0, curY = 0;  // the model's local y
};
