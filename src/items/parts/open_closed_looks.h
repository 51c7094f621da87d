#pragma once
#include "engine/object.h"

namespace engine {
class Collider;
class Node;
}  // namespace engine

/// The model's two looks "Open" and "Close" of a lid or a door; each may carry the box that the item's collider takes
/// while that look shows.
class OpenClosedLooks {
public:
    void Find(engine::Node* model);
    bool HasBoth() const { return openLook && closeLook; }
    /// Shows the look of `open` and hides the other, each where the model has it.
    void Show(bool open);
    /// Gives `collider` the box of the look of `open`, moved by that look's local position; nothing without its box.
    void ShapeCollider(bool open, engine::Collider* collider) const;

private:
    engine::Handle<engine::Node> openLook, closeLook;
};
