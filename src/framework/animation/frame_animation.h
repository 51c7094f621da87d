#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "framework/animation/atlas_data.h"

namespace engine {
class SpriteRenderer;
}

/// Steps its node's sprite through a list at a fixed interval, forwards or backwards, once or in a loop.
class FrameAnimation : public engine::Behaviour {
public:
    static constexpr float DEFAULT_INTERVAL = 0.2f;  // seconds per frame

    /// The frames, at least one; the node's own list unless set.
    engine::Handle<AtlasData> assets;
    float interval = DEFAULT_INTERVAL;
    bool isLoop = false;
    bool isPlaying = false;

    /// Forwards from frame 0; the next step shows frame 1.
    void Play();
    /// From the last frame, in the current direction; the next step wraps to 0 in a loop, else ends there.
    void Play(bool loop);
    /// Backwards from the current frame.
    void PlayReversed();
    void Stop() { isPlaying = false; }
    void Continue() { isPlaying = true; }
    void IsLoop(bool val) { isLoop = val; }
    void GotoFirstFrame();
    void GotoLastFrame();
    /// Shows the frame at once, kept inside the list.
    void JumpToFrame(int val);
    int CurrentFrame() const { return curFrame; }
    /// The last frame's index, from the list as it is now.
    int MaxFrame() const { return assets ? static_cast<int>(assets->frames.size()) - 1 : -1; }

    void OnCreate() override;
    void Tick() override;
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show();

    int curFrame = 0;
    bool isReversed = false;
    float timer = 0;  // seconds since the last step
    engine::Handle<engine::SpriteRenderer> sprite;
};
