#pragma once
#include <glm/vec2.hpp>

#include "engine/object.h"

namespace engine {
class Node;
}

/// A model child that works as a button: it is moved onto the touch-area layer when the item is built, so that only a
/// point cast against that layer finds it. A button that has the children "Down" and "Up" shows the one for its state.
class Button {
public:
    /// Null, and never pressed, when the model has no such child.
    void Find(engine::Node* model, const char* path);
    /// True when a touch at the world point lands on the button.
    bool IsPressedAt(glm::vec2 point) const;
    /// Shows "Down" and hides "Up" while pressed, the other way round when released.
    void ShowPressed(bool pressed) const;
    engine::Node* GetNode() const { return node.Get(); }

private:
    engine::Handle<engine::Node> node;
};
