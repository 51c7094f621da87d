#pragma once
#include <array>
#include <glm/vec2.hpp>

#include "operation/operation_component.h"

namespace engine {
class SpriteRenderer;
}
class AudioPlayer;

/// Wiping: four muddy scrapes lie about the patch of skin; dragging the cotton ball over one wipes it paler with the
/// finger's travel until it is clean and sparkles. The wiping sound goes on after the finger lifts, until the ball is
/// moved off the scrapes or the game is left.
class Game3Component : public OperationComponent {
public:
    static constexpr float MIN_X = -2.0f;  // the cotton ball's bounds
    static constexpr float MAX_X = 2.0f;
    static constexpr float MIN_Y = -2.94f;
    static constexpr float MAX_Y = 3.76f;
    static constexpr int WOUND_COUNT = 4;
    static constexpr float WIPE_PER_UNIT = 0.1f;  // of a scrape's alpha per unit of finger travel

    void OnCreate() override;
    void TouchDown(TouchEventData& touch) override;
    void TouchMove(TouchEventData& touch) override;
    void OnRemove() override;
    /// A random local position in quadrant 0 (upper left) to 3 (lower right); (0, 0) for any other.
    static glm::vec2 GetWoundPosition(int index);
    bool IsWiping() const { return static_cast<bool>(audioPlayer); }
    AudioPlayer* WipePlayer() const { return audioPlayer.Get(); }
    /// The wound's alpha: 1 dirty, 0 wiped clean.
    float Dirt(int wound) const;

private:
    /// The first wound under the point that is not yet clean; `overWound` tells whether any wound lies there.
    engine::SpriteRenderer* WoundUnder(glm::vec2 point, bool& overWound) const;
    void PlayWipeSound();
    void RemoveAudioPlayer();

    engine::Handle<engine::Node> cottonBall;
    std::array<engine::Handle<engine::Node>, WOUND_COUNT> wounds;
    std::array<engine::Handle<engine::SpriteRenderer>, WOUND_COUNT> woundSprites;
    bool isTouchCottonBall = false;
    engine::Handle<engine::SpriteRenderer> touchWound;
    glm::vec2 lastTouchPoint{0.0f};
    engine::Handle<AudioPlayer> audioPlayer;
};
