#pragma once
#include <functional>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class UIImage;
}

/// The reward panel in front of an action: the player taps the chest to fill its bar, which drains slowly; past 60
/// percent a rewarded video is asked for (shield permitting) and a second later the panel closes and the action runs.
/// Made on its first showing and used again after; it lies over every screen.
class CheckTouch : public engine::Behaviour {
public:
    static constexpr const char* PATH = "prefabs/ui/scene/chesttouch";
    static constexpr float TAP_STEP = 0.1f;
    static constexpr float DRAIN_PER_STEP = 0.005f;  // each fixed step
    static constexpr float GET_VALUE = 0.6f;
    static constexpr float CLOSE_DELAY = 1.0f;

    /// The panel in use; null before its first showing.
    static CheckTouch* Instance() { return instance.Get(); }
    static void Show(std::function<void()> action);

    void TouchCheck();
    void CheckValue();
    void Close();
    /// The video's reward: nothing more than closing.
    void AddCocinSucc() {}

    float Value() const { return value; }
    bool IsGet() const { return isGet; }
    bool IsDone() const { return isDone; }

    void OnCreate() override;
    void OnActivate() override;
    void FixedTick() override;

private:
    void SetValue(float newValue);

    static inline engine::Handle<CheckTouch> instance;
    engine::Handle<engine::UIImage> fill;
    std::function<void()> action;
    float value = 0.0f;  // the bar, 0 to 1
    bool isGet = false;
    bool isDone = false;
};
