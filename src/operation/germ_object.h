#pragma once
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
class Game1Component;

/// One germ of the germ game. Tapped, it rises 1 unit in 0.5 s, then turns once a second while it fades out over
/// 2 s; then its box sparkles and the germ is gone.
class GermObject : public engine::Behaviour {
public:
    engine::Handle<Game1Component> clr;
    engine::Handle<engine::Node> box;

    void PlayDestoryAnim();
    void Tick() override;
    bool IsPlayAnim() const { return isPlayAnim; }

private:
    static constexpr float RISE = 1.0f;          // units
    static constexpr float RISE_RATE = 2.0f;     // of the rise per second
    static constexpr float FADE_RATE = 0.5f;     // of the fade per second
    static constexpr float TURN_SPEED = 360.0f;  // degrees per second

    bool isPlayAnim = false;
    int stage = 0;  // 0 rising, 1 spinning and fading
    float timer = 0;
    float originalY = 0, targetY = 0;
    float curAngle = 0;
    float curAlpha = 1;
    engine::Handle<engine::SpriteRenderer> sprite;
};
