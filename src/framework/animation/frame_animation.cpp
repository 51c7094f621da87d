/*
 * Counts time in Tick and, when an interval is full, moves `curFrame` one step and copies that
 * frame's sprite to the node's SpriteRenderer through Show. The Play methods only set the state
 * that Tick reads, so the picture changes at the next step, while the Goto and Jump methods show
 * their frame at once.
 */
#include "framework/animation/frame_animation.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

void FrameAnimation::OnCreate() {
    sprite.Reset(GetNode()->GetComponent<engine::SpriteRenderer>());
    if (!assets) assets.Reset(GetNode()->GetComponent<AtlasData>());
}

std::unique_ptr<engine::Component> FrameAnimation::Clone() const {
    // The copy starts at frame 0, forwards. Its renderer isn't copied, as OnCreate looks that up
    // on the component's own node.
    auto copy = std::make_unique<FrameAnimation>();
    copy->assets = assets;
    copy->interval = interval;
    copy->isLoop = isLoop;
    copy->isPlaying = isPlaying;
    return copy;
}

void FrameAnimation::RemapReferences(const engine::CloneMap& map) {
    assets.Reset(map.Remap(assets.Get()));
}

void FrameAnimation::Play() {
    curFrame = 0;
    isPlaying = true;
    isReversed = false;
}

void FrameAnimation::Play(bool loop) {
    curFrame = MaxFrame();
    isPlaying = true;
    isLoop = loop;
}

void FrameAnimation::PlayReversed() {
    isPlaying = true;
    isReversed = true;
}

void FrameAnimation::GotoFirstFrame() {
    curFrame = 0;
    Show();
}

void FrameAnimation::GotoLastFrame() {
    curFrame = MaxFrame();
    Show();
}

void FrameAnimation::JumpToFrame(int val) {
    // An empty list has MaxFrame -1, and std::clamp needs an upper bound no lower than 0; Show
    // then changes nothing.
    curFrame = std::clamp(val, 0, std::max(MaxFrame(), 0));
    Show();
}

void FrameAnimation::Show() {
    engine::SpriteRenderer* renderer = sprite.Get();
    const AtlasData* list = assets.Get();
    if (!renderer || !list || curFrame < 0 || curFrame > MaxFrame()) return;
    renderer->sprite = list->frames[static_cast<size_t>(curFrame)].sprite;
}

void FrameAnimation::Tick() {
    if (!isPlaying) return;
    timer += engine::Time::Delta();
    if (timer < interval) return;
    timer = 0;  // any excess is dropped
    if (!isReversed) {
        ++curFrame;
        // With three frames a loop runs 0, 1, 2, 0, while a single run stops as soon as 2 is
        // reached.
        if (isLoop && curFrame > MaxFrame()) {
            curFrame = 0;
        } else if (!isLoop && curFrame >= MaxFrame()) {
            curFrame = MaxFrame();
            isPlaying = false;
        }
    } else {
        --curFrame;
        if (isLoop && curFrame < 0) {
            curFrame = MaxFrame();
        } else if (!isLoop && curFrame <= 0) {
            curFrame = 0;
            isPlaying = false;
        }
    }
    Show();
}
