#pragma once
#include "engine/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

/// One star of the night sky and where it is in its twinkle: shown and about to fade out, or hidden and about to fade
/// in, after a wait.
struct StarData {
    static constexpr float FIRST_WAIT_MAX = 20.0f;  // seconds before a new star's first fade, at most
    static constexpr float WAIT_MIN = 2.0f;         // seconds between two fades
    static constexpr float WAIT_MAX = 10.0f;

    explicit StarData(engine::Node* star);

    /// White and opaque, shown, and waiting 0 to 20 seconds for its first fade.
    void Init();
    void ResetWaitTime();
    void ResetAnimTime();

    engine::Handle<engine::Node> transform;
    engine::Handle<engine::SpriteRenderer> sprite;
    bool appear = true;  // shown, so that its next fade is out
    float waitTime = 0;  // seconds
    float animTime = 0;  // 1 to 0 through a fade
};
