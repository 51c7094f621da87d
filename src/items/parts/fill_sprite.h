#pragma once
#include "engine/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

/// A picture drawn only up to a level, from its bottom edge: the sprite of the model child "WaterFill". The level is
/// a share of the picture's own height, so it needs no knowledge of where the picture lies in its page.
class FillSprite {
public:
    /// Finds the renderer under `model` (at `path`, "WaterFill" by default) and gives it the fill material, keeping
    /// the water variant when it is in water. A model without one shows nothing and keeps the level.
    void Find(engine::Node* model, const char* path = "WaterFill");
    /// Clamps to 0..1 and shows it.
    void SetFill(float level);
    float Fill() const { return fill; }
    engine::SpriteRenderer* Renderer() const { return renderer.Get(); }

private:
    engine::Handle<engine::SpriteRenderer> renderer;
    float fill = 1.0f;
};
