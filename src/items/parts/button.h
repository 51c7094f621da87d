#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"

namespace engine {
class Node;
}

/// A model child that works as a button: it is moved onto the touch-area layer when the item is built, so that only a
/// point cast against that layer finds it.
class Button {
public:
    /// Null, and never pressed, when the model has no such child.
    void Find(engine::Node* model, const char* path);
    /// The first node on the touch-area layer that a touch at the world point lands on, or null.
    static engine::Node* NodeAt(glm::vec2 point);
    /// True when a touch at the world point lands on the button.
    bool IsPressedAt(glm::vec2 point) const;
    /// Shows the button's child "Down" (its pressed look) and hides "Up", or the reverse; a missing look is skipped.
    void ShowPressed(bool down) const;
    engine::Node* GetNode() const { return node.Get(); }

private:
    engine::Handle<engine::Node> node;
};
