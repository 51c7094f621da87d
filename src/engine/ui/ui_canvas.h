#pragma once
#include "engine/component.h"

namespace engine {

/// The root of a UI tree: a top-level node whose rectangle is the logical screen, origin at its bottom left, y up.
/// Canvases are drawn after the world, lower `sortOrder` first, and hit in the opposite order.
class UICanvas : public Component {
public:
    int sortOrder = 0;

    /// Gives the node a UIRect the size of the screen, pinned at its bottom left.
    void OnCreate() override;
    std::unique_ptr<Component> Clone() const override;
};

/// Opacity and touchability of a subtree. Alphas multiply down the tree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    /// When false, nothing in the subtree is hit, so touches fall through to what lies beneath.
    bool blocksRaycasts = true;

    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
