#pragma once
#include "engine/object.h"
#include "items/base_item.h"

class BaseEvent;

/// The sky's sun, with the moon on its far side. Turning it half round brings night or day over four seconds, and the
/// scene's daylight follows it; it drifts across the sky as the camera scrolls. Whether it shows the moon is kept.
///
/// The item's touch handling never calls the touch-up hook that starts the turn, so no finger starts it; the width it
/// drifts over is set by no one either, and stays 0 until InitWidth is called.
class SunItem : public BaseItem {
public:
    enum class State { Sun = 0, Moon = 1 };
    enum class AnimState { Static = 0, Changing = 1 };

    static constexpr float startX = 3.0f;  // the sky item's local x at the camera's left end
    static constexpr float CHANGE_SECONDS = 4.0f;

    void Init(std::shared_ptr<ItemArchiveData> data) override;
    void LateTick() override;
    void TriggerTouchUpEvent() override;
    void OnRemove() override;
    void PackData(ArchiveObject& obj) override;

    void InitWidth(float layerWidth) { width = layerWidth - 2 * startX; }
    void PlayChangeAnim();
    void OnCameraPositionChange(const BaseEvent& evt);
    void UpdatePosition(float fraction);

    State GetState() const { return state; }
    AnimState GetAnimState() const { return animState; }
    float Width() const { return width; }
    float Percent() const { return percent; }

private:
    static constexpr float HALF_TURN = 180.0f;
    static constexpr float FULL_TURN = 360.0f;

    engine::Handle<engine::Node> sun, moon;
    State state = State::Sun;
    AnimState animState = AnimState::Static;
    bool isBrighten = false;                              // the turn goes toward day
    float percent = 0;                                    // 0 to 1 of the turn
    float moveTime = 0;                                   // seconds into the turn
    float startAngle = 0, targetAngle = 0, curAngle = 0;  // degrees
    float width = 0;
    bool bound = false;  // listening to the camera
};
