/*
 * Works out where UI nodes lie. LayoutOf climbs from a node to its top-level canvas, then comes
 * back down, and ChildLayout turns each parent's layout into the child's from its anchors, pivot
 * and transform. Nothing is cached, so a result holds only until a node on the way changes.
 */
#include "engine/ui/ui_rect.h"
#include "engine/transform_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/trigonometric.hpp>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/ui_canvas.h"

namespace engine {
namespace {

UILayout ScreenLayout() {
    glm::vec2 screen(Engine::Get().Config().screenSize);
    // Stands in as the parent of the canvas node, so that a canvas is laid out by ChildLayout like
    // its descendants.
    return {glm::mat3(1.0f), {{0.0f, 0.0f}, screen}};
}

}  // namespace

UIBox UIBox::Intersect(const UIBox& other) const {
    UIBox out{glm::max(min, other.min), glm::min(max, other.max)};
    // Boxes that do not meet would give a max below min; this collapses them to zero size instead.
    out.max = glm::max(out.max, out.min);
    return out;
}

void UIRect::Stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    size = {-2.0f * inset, -2.0f * inset};
}

std::unique_ptr<Component> UIRect::Clone() const {
    auto copy = std::make_unique<UIRect>();
    copy->size = size;
    copy->pivot = pivot;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->clipChildren = clipChildren;
    return copy;
}

glm::vec2 UILayout::ToScreen(glm::vec2 local) const {
    return glm::vec2(toScreen * glm::vec3(local, 1.0f));
}

glm::vec2 UILayout::ToLocal(glm::vec2 screen) const {
    return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f));
}

void UILayout::ScreenCorners(glm::vec2 out[4]) const {
    out[0] = ToScreen(rect.min);
    out[1] = ToScreen({rect.max.x, rect.min.y});
    out[2] = ToScreen(rect.max);
    out[3] = ToScreen({rect.min.x, rect.max.y});
}

UIBox UILayout::ScreenBounds() const {
    glm::vec2 corners[4];
    ScreenCorners(corners);
    // Starting from a real corner keeps the origin out of the box. For a turned rectangle the
    // result is the upright box around it.
    UIBox box{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

UILayout ChildLayout(const UILayout& parent, const Node* child) {
    UILayout out;
    glm::vec2 anchorPoint{0.0f};
    if (const UIRect* r = child->GetComponent<UIRect>()) {
        glm::vec2 parentSize = parent.rect.Size();
        glm::vec2 span = r->anchorMax - r->anchorMin;
        // In a parent 400 wide starting at 0, anchors 0.25 and 0.75 with size 20 give 0.5 * 400 +
        // 20 = 220. A pivot of 0.5 puts the anchor point at 200 and the rectangle at -110 to 110
        // around it.
        glm::vec2 size = span * parentSize + r->size;
        anchorPoint = parent.rect.min + parentSize * (r->anchorMin + span * r->pivot);
        out.rect.min = -r->pivot * size;
        out.rect.max = out.rect.min + size;
    } else {
        out.rect = parent.rect;
    }
    glm::vec3 p = child->LocalPosition();
    // The child's own transform applies first, then the parent's, so the order of the product
    // matters.
    out.toScreen = parent.toScreen *
                   ComposeTransform(anchorPoint + glm::vec2(p.x, p.y), child->LocalRotation(), child->LocalScale());
    return out;
}

std::optional<UILayout> LayoutOf(const Node* node) {
    // Up to the top-level node, which must be the canvas; a canvas further down is laid out as any node.
    Engine& engine = Engine::Get();
    std::vector<const Node*> chain;
    for (const Node* n = node; n && n != engine.SceneRoot() && n != engine.KeptRoot(); n = n->Parent())
        chain.push_back(n);
    // A null node, or one of the two roots itself, leaves the chain empty.
    if (chain.empty() || !chain.back()->GetComponent<UICanvas>()) return std::nullopt;
    UILayout layout = ScreenLayout();
    // The chain was gathered from the node upwards, so it is walked backwards to have each
    // parent's layout ready.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) layout = ChildLayout(layout, *it);
    return layout;
}

std::optional<glm::vec2> ScreenToLocal(const Node* node, glm::vec2 screen) {
    std::optional<UILayout> layout = LayoutOf(node);
    if (!layout) return std::nullopt;
    return layout->ToLocal(screen);
}

}  // namespace engine
