#pragma once
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
class Game7Component;

/// One pin of the needle game, stuck in its wound. Held, it follows the finger along the wound's own y axis and its
/// puncture mark stretches; let go before the end it sinks back at 2 units a second. Pulled 0.2 units out, it is
/// done: the mark shrinks back in 0.125 s, pin and mark fade out over 1 s, and the wound sparkles.
class NeedleObject : public engine::Behaviour {
public:
    static constexpr float TOTAL_Y = 0.2f;       // units the pin is pulled out
    static constexpr float SINK_SPEED = 2.0f;    // units per second
    static constexpr float SHRINK_RATE = 8.0f;   // of the mark's shrink per second
    static constexpr float MARK_STRETCH = 2.0f;  // of the mark's y scale, fully out

    engine::Handle<Game7Component> component;

    void OnCreate() override;
    void Tick() override;
    void IsTouch(bool val) { isTouch = val; }
    /// The finger's change in world units; heard only while held.
    void AddProgress(float valX, float valY);
    void SetY(float val);
    void PlayDestoryAnim();

    bool IsDestroyed() const { return isDestory; }
    float Percent() const { return percent; }

private:
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::Node> point;
    engine::Handle<engine::SpriteRenderer> pointSprite;
    float startY = 0, targetY = 0, curY = 0, percent = 0;
    bool isTouch = false, isDestory = false, isPlayAnim = false;
    float animTimer = 0;
    int animStage = 0;  // 0 mark shrinking, 1 fading
};
