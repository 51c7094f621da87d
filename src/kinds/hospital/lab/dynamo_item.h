#pragma once
#include <glm/vec2.hpp>

#include "data/color32.h"
#include "kinds/everyday/drinks/water_dispenser_item.h"
#include "kinds/hospital/lab/swinging_pointer.h"

namespace engine {
class SpriteRenderer;
}

/// The lab's crank dynamo, a dispenser with a hand wheel: turning the wheel with a finger swings its dial and slowly
/// moves the potion in its tank through six colours; cups and test tubes held under its tap fill with the colour of
/// the moment.
class DynamoItem : public WaterDispenserItem {
public:
    static constexpr int COLOR_COUNT = 6;
    static constexpr float WHEEL_SPEED = 360.0f;          // degrees per second at most that the wheel follows
    static constexpr float POINTER_GAIN = 10.0f;          // the dial's degrees per second for a degree of wheel a frame
    static constexpr float POINTER_MAX_SPEED = 50.0f;     // degrees per second
    static constexpr float POINTER_RETURN_SPEED = 30.0f;  // degrees per second back to rest when the wheel stops
    static constexpr float COLOR_MAX_TURN = 5.0f;         // degrees of wheel a frame beyond which colour goes no faster
    static constexpr float COLOR_RATE = 0.1f;             // colour steps per second for a degree of wheel a frame

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void TouchUp(TouchEventData& touch) override;
    Color32 GetBodyColor() override;

    float WheelAngle() const { return curVal; }
    float PointerAngle() const { return pointer.Angle(); }
    int ColorIndex() const { return liquidColorIndex; }
    float ColorShare() const { return liquidTimer; }

private:
    /// The finger's angle around the wheel's centre, counter-clockwise from the right, 0 to 360 degrees.
    float CalAngle(glm::vec2 point) const;
    Color32 GetStartColor();
    Color32 GetEndColor() const;
    void ShowLiquid(Color32 colour);

    engine::Handle<engine::Node> wheel;
    float curVal = 0, targetVal = 0;  // degrees: the wheel as shown, and where the finger has taken it
    float difVal = 0;                 // degrees the wheel turned in the last frame
    float lastTouchAngle = 0;         // degrees, at the last touch event
    SwingingPointer pointer{0.8f, 1.5f};
    engine::Handle<engine::SpriteRenderer> liquidSprite;
    Color32 liquidColor{255, 255, 255, 255};
    int liquidColorIndex = 0;
    float liquidTimer = 0;  // 0..1 of the way from one colour to the next
};
