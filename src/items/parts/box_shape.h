#pragma once

namespace engine {
class Node;
class Collider;
}  // namespace engine

/// Gives `target` the offset and size of the box collider on `shape`, as they are (in the shape node's local units,
/// which are the item model's when the shape hangs directly under it). Nothing happens when either is missing.
void CopyBoxShape(const engine::Node* shape, engine::Collider* target);

/// Exchanges the offset and size of `target` with those of the box collider on `shape`.
void SwapBoxShape(engine::Node* shape, engine::Collider* target);
