#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "items/parts/fill_sprite.h"
#include "operation/operation_component.h"

/// The injection: the child drags the syringe to the glowing spot on the patient's arm, where it clicks in; taps on
/// it then change the colour of its medicine, and pushing its plunger down empties it with a sparkle.
class Game6Component : public OperationComponent {
public:
    static constexpr float MIN_X = -2.37f;  // the injection point's area and the syringe's drag bounds
    static constexpr float MAX_X = -0.24f;
    static constexpr float MIN_Y = -3.25f;
    static constexpr float MAX_Y = -1.39f;
    static constexpr float SNAP_DISTANCE = 0.1f;     // in x and in y, local units
    static constexpr float PLUNGER_TRAVEL = 1.625f;  // of the plunger's local y from empty to full
    static constexpr float PLUNGER_EMPTY_Y = 2.33f;  // the plunger's local y when the syringe is empty
    static constexpr int COLOR_COUNT = 6;

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;

    bool IsMoveComplete() const { return isMoveComplete; }
    bool IsComplete() const { return isComplete; }
    bool IsHolding() const { return isMoving || isTouching; }
    int ColorIndex() const { return curColorIndex; }
    float FillAmount() const { return fillAmount; }

private:
    static const std::array<engine::Color, COLOR_COUNT> COLORS;

    void ChangeColor();
    void SetFillAmount(float val);

    engine::Handle<engine::Node> needleTubing, pole, target;
    FillSprite water;
    float fillAmount = 1;
    int curColorIndex = 0;
    bool isMoving = false, isMoveComplete = false, isTouching = false, isComplete = false;
    glm::vec2 lastTouchPoint{0.0f};
};
