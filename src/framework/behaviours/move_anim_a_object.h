#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class SpriteRenderer;
}

/// A sprite that fades in at the first point, travels through the others at `speed` units a second, fades out at
/// the last and destroys its node.
class MoveAnimAObject : public engine::Behaviour {
public:
    float speed = 1;

    /// Local positions in the plane.
    void SetPoints(std::vector<glm::vec2> list) { points = std::move(list); }
    /// Nothing with fewer than two points or without a sprite renderer.
    void PlayAnim();
    /// The renderer becomes white with that alpha.
    void SetSpriteAlpha(float alpha);
    void DestroySelf();
    bool Playing() const { return isPlay; }

    void OnCreate() override;
    void LateTick() override;

private:
    enum Stage { FADE_IN, TRAVEL, FADE_OUT, DONE };

    std::vector<glm::vec2> points;
    bool isPlay = false;
    int stage = FADE_IN;
    size_t curPointIndex = 1;
    float curAlpha = 0;
    engine::Handle<engine::SpriteRenderer> spriteRender;
};
