#pragma once

namespace engine {
class Node;
struct NodeTemplate;
struct ModelTemplate;
}  // namespace engine

/// For a model's node with a sprite list: a flip-book (FrameAnimation) when the list is animated, playing from the
/// start when the drawing says `data-playing="true"`, and a lookup by name (SpriteAssets) otherwise.
void AddSpriteListBehaviours(engine::Node& node, const engine::NodeTemplate& source,
                             const engine::ModelTemplate& model);
