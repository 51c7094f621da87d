#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/component.h"

namespace engine {

class Node;

/// An upright rectangle, in whatever space its user says.
struct UIBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    UIBox Intersect(const UIBox& other) const;
};

/// The place and size of a UI node within its parent's rectangle. The node's local position is the offset of its pivot
/// from its anchor point, in canvas pixels; its rotation and scale turn it about the pivot.
///
/// Anchors are fractions of the parent's rectangle. Where an axis's two anchors meet, the node is pinned there and
/// `size` is its extent; where they differ, the node stretches between them and `size` is added to that span (0 fits
/// it exactly), the anchor point lying between them at the pivot's fraction.
class UIRect : public Component {
public:
    glm::vec2 size{100.0f, 100.0f};  // canvas pixels
    glm::vec2 pivot{0.5f, 0.5f};     // 0..1 of the node's own rectangle
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    /// Children are drawn and hit only inside this rectangle, taken as upright on the screen.
    bool clipChildren = false;

    /// Pins the pivot to one place of the parent: (0, 0) bottom left, (0.5, 0.5) centre, (1, 1) top right.
    void Pin(glm::vec2 anchor) { anchorMin = anchorMax = anchor; }
    void Pin(glm::vec2 anchor, glm::vec2 pivotAt) {
        Pin(anchor);
        pivot = pivotAt;
    }
    /// Fills the parent, less `inset` canvas pixels on every side.
    void Stretch(float inset = 0.0f);

    std::unique_ptr<Component> Clone() const override;
};

/// Where a node of a canvas lies: its rectangle in its own space and the matrix from that space to the screen.
struct UILayout {
    glm::mat3 toScreen{1.0f};
    UIBox rect;

    glm::vec2 ToScreen(glm::vec2 local) const;
    glm::vec2 ToLocal(glm::vec2 screen) const;
    /// The rectangle's corners on the screen, bottom left first, counter-clockwise.
    void ScreenCorners(glm::vec2 out[4]) const;
    UIBox ScreenBounds() const;
};

/// The layout of a child from that of its parent. A node without a UIRect shares its parent's rectangle and is moved,
/// turned and scaled from its parent's origin.
UILayout ChildLayout(const UILayout& parent, const Node* child);
/// The layout of any node below a top-level canvas (the canvas itself included); none for a node outside them.
std::optional<UILayout> LayoutOf(const Node* node);
/// The screen point in the node's own space, origin at its pivot; the canvas's own space for the canvas node.
std::optional<glm::vec2> ScreenToLocal(const Node* node, glm::vec2 screen);

}  // namespace engine
