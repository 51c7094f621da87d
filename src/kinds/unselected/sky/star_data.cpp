/*
 * Holds one star's twinkle timers, where an animTime of 0 means waiting and anything above it
 * means fading.
 */
#include "kinds/unselected/sky/star_data.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"

StarData::StarData(engine::Node* star) : transform(star) {
    if (star) sprite.Reset(star->GetComponent<engine::SpriteRenderer>());
}

void StarData::Init() {
    if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->color = engine::WHITE;
    appear = true;
    // The random first wait keeps stars scattered together from fading in step.
    waitTime = engine::Random::Range(0.0f, FIRST_WAIT_MAX);
    animTime = 0;
}

void StarData::ResetWaitTime() {
    waitTime = engine::Random::Range(WAIT_MIN, WAIT_MAX);
    animTime = 0;
}

void StarData::ResetAnimTime() {
    waitTime = 0;
    // A fade counts down from 1.
    animTime = 1;
}
