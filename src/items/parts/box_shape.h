#pragma once
#include <string>

namespace engine {
class Node;
class Collider;
}  // namespace engine

/// The node at `path` under the model that keeps another shape of a box, put on the shape layer so that nothing
/// touches or finds it there; none when the model lacks it.
engine::Node* FindShape(engine::Node* model, const std::string& path);

/// Gives `target` the offset and size of the box collider on `shape`, as they are (in the shape node's local units,
/// which are the item model's when the shape hangs directly under it). Nothing happens when either is missing.
void CopyBoxShape(const engine::Node* shape, engine::Collider* target);

/// Exchanges the offset and size of `target` with those of the box collider on `shape`.
void SwapBoxShape(engine::Node* shape, engine::Collider* target);
