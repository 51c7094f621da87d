/*
 * Runs a wait and a fade on one timer, which counts down to 0 and then up through both halves of
 * the fade.
 */
#include "framework/behaviours/breath_object.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

void BreathObject::ResetTime() {
    time = isRandom ? static_cast<float>(engine::Random::Int(MIN_WAIT, MAX_WAIT)) : intervalTime;
}

void BreathObject::OnFirstFrame() {
    sprite.Reset(GetNode()->GetComponent<engine::SpriteRenderer>());
    // Differs from ResetTime in taking `delayTime`, which applies to the first wait only.
    time = isRandom ? static_cast<float>(engine::Random::Int(MIN_WAIT, MAX_WAIT)) : delayTime;
}

std::unique_ptr<engine::Component> BreathObject::Clone() const {
    auto copy = std::make_unique<BreathObject>();
    copy->isRandom = isRandom;
    copy->delayTime = delayTime;
    copy->intervalTime = intervalTime;
    return copy;
}

void BreathObject::SetAlpha(float alpha) {
    // Sets the whole colour, so another tint on the sprite is replaced by white.
    if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->color = engine::WithAlpha(engine::WHITE, alpha);
}

void BreathObject::LateTick() {
    if (!isBreath) {
        time -= engine::Time::Delta();
        if (time <= 0) {
            time = 0;
            isBreath = true;
        }
        return;
    }
    time += engine::Time::Delta();
    if (time < FADE) {
        // The time serves as alpha directly because FADE is 1: 0.25 s in gives 0.75, and 1.25 s
        // gives 0.25.
        SetAlpha(FADE - time);
    } else if (time < 2 * FADE) {
        SetAlpha(time - FADE);
    } else {
        SetAlpha(1);
        isBreath = false;
        ResetTime();
    }
}
