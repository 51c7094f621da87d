#pragma once
#include "engine/object.h"
#include "items/base_item.h"
#include "items/parts/button.h"

namespace engine {
class SpriteRenderer;
}
class SpriteAssets;

/// The eye-test screen on the wall. It shows the latest card's picture while a patient stands on the machine's step,
/// blurred until both sliders at its sides are pushed to the places drawn for that picture, where it comes sharp.
class EyeMachineDisplayerItem : public BaseItem {
public:
    enum class TouchType { Static = 0, LeftTouch = 1, RightTouch = 2 };

    static constexpr float SCALE_MIN_Y = -0.8f;  // local y of a slider knob, lowest and highest
    static constexpr float SCALE_MAX_Y = 0.8f;
    static constexpr float SCALE_Y = 0.8f;          // how far from a slider its sharp place is drawn
    static constexpr float BLUR_PER_UNIT = 0.006f;  // blur of each unit a slider is off its place
    static constexpr float MAX_BLUR = 0.01f;
    static constexpr float BLUR_RADIUS = 0.18f;  // units the blurred copies spread at the most blur

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void PackData(ArchiveObject& obj) override;

    void SetDisplayerActive(bool val);
    /// 0 hides the picture; any other number shows that picture and draws new sharp places for the sliders.
    void SetImageId(int id);

    bool IsDisplayerActive() const;
    bool ShowsPicture() const;
    int ImageId() const { return imageId; }
    /// 0 when sharp, MAX_BLUR at the most.
    float Blur() const { return blur; }
    float LeftScaleY() const { return leftScaleY; }
    float RightScaleY() const { return rightScaleY; }
    float TargetLeftY() const { return targetLeftY; }
    float TargetRightY() const { return targetRightY; }
    /// The world point of a slider's knob, for a finger.
    glm::vec2 KnobAt(bool left) const;

private:
    static float DrawTarget(float from);
    void SetScale(bool left, float val);
    void CheckBlurImage();

    TouchType touchType = TouchType::Static;
    float lastTouchY = 0;  // world y of the finger at the last event
    Button btnLeft, btnRight;
    engine::Handle<engine::Node> leftScale, rightScale, displayer;
    engine::Handle<engine::SpriteRenderer> blurImage;
    engine::Handle<SpriteAssets> spriteAssets;
    float leftScaleY = 0, rightScaleY = 0;
    float targetLeftY = 0, targetRightY = 0;
    float blur = 0;
    int imageId = 0;
};
