#pragma once
#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class SpriteRenderer;
}

/// A sprite that fades out and back in over 2 s, after a wait of 2 to 4 whole seconds (or the authored times).
class BreathObject : public engine::Behaviour {
public:
    static constexpr int MIN_WAIT = 2;  // seconds
    static constexpr int MAX_WAIT = 4;
    static constexpr float FADE = 1.0f;  // seconds out, and again in

    bool isRandom = true;
    float delayTime = 0;     // the first wait without isRandom, seconds
    float intervalTime = 0;  // the later waits without isRandom, seconds

    void ResetTime();

    void OnFirstFrame() override;
    void LateTick() override;
    std::unique_ptr<engine::Component> Clone() const override;

private:
    void SetAlpha(float alpha);

    engine::Handle<engine::SpriteRenderer> sprite;
    float time = 0;  // seconds left to wait, or into the fade
    bool isBreath = false;
};
