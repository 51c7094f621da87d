#pragma once
#include <glm/vec2.hpp>
#include <vector>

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
    /// The first node on the touch-area layer that a touch at the world point lands on, or null.
    static engine::Node* NodeAt(glm::vec2 point);
    /// True when a touch at the world point lands on the button.
    bool IsPressedAt(glm::vec2 point) const;
    /// Shows "Down" and hides "Up" while pressed, the other way round when released.
    void ShowPressed(bool pressed) const { ShowPressed(node.Get(), pressed); }
    /// The same for any button node, such as one of a row.
    static void ShowPressed(engine::Node* button, bool pressed);
    engine::Node* GetNode() const { return node.Get(); }

private:
    engine::Handle<engine::Node> node;
};

/// A row of buttons: every child of one model node is a button on the touch-area layer, told apart by its name.
class ButtonRow {
public:
    /// Puts each child of the node at `path` under `model` on the touch-area layer; an empty row without the node.
    void Find(engine::Node* model, const char* path);
    /// The nearest button of any row with this row's name that a touch at the world point lands on; null when the
    /// nearest touch area hit is not such a button. A row is known by its name, so a row of another item that lies
    /// over this one answers too.
    engine::Node* PressedAt(glm::vec2 point) const;
    /// The buttons, in child order.
    std::vector<engine::Node*> Buttons() const { return buttons.Snapshot(); }

private:
    engine::HandleList<engine::Node> buttons;
};
