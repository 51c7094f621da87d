/*
 * Gives a canvas node its full-screen rectangle on creation and copies the settings of canvases
 * and groups into their clones.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/node.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void UICanvas::OnCreate() {
    UIRect* rect = GetNode()->GetComponent<UIRect>();
    // A UIRect already on the node is reused, but its anchors, size and pivot are overwritten.
    if (!rect) rect = GetNode()->AddComponent<UIRect>();
    rect->Stretch();
    rect->pivot = {0.0f, 0.0f};
}

std::unique_ptr<Component> UICanvas::Clone() const {
    auto copy = std::make_unique<UICanvas>();
    copy->sortOrder = sortOrder;
    return copy;
}

std::unique_ptr<Component> CanvasGroup::Clone() const {
    auto copy = std::make_unique<CanvasGroup>();
    copy->alpha = alpha;
    copy->blocksRaycasts = blocksRaycasts;
    return copy;
}

}  // namespace engine
