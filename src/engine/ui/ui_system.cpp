/*
 * Turns the engine's touches into pointer events for UI elements and paints the canvases.
 * BeginFrame compares the touches with the `fingers` map and sends each one through Press, Move
 * and Release; these hit-test with GetRaycastObjects, find listeners with NearestHandler and
 * HoverChain, and send through Deliver. Handlers are held as handles between frames, because an
 * element may be destroyed while a finger is down. Hit-testing and painting walk the same canvas
 * order and the same clip rules, so what is drawn last is hit first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// A disabled group counts as no group. When this is false, CollectHits drops the node together
// with its whole subtree.
bool BlocksRaycasts(const Node* node) {
    const CanvasGroup* group = node->GetComponent<CanvasGroup>();
    return !group || !group->Enabled() || group->blocksRaycasts;
}

// The clip is for the node's children, not the node itself. Nested clips intersect, so a child can
// never show outside an outer clip.
std::optional<UIBox> ClipFor(const Node* node, const UILayout& layout, const std::optional<UIBox>& clip) {
    const UIRect* rect = node->GetComponent<UIRect>();
    if (!rect || !rect->clipChildren) return clip;
    UIBox own = layout.ScreenBounds();
    return clip ? clip->Intersect(own) : own;
}

void CollectHits(Node* node, const UILayout& layout, const std::optional<UIBox>& clip, glm::vec2 point,
                 std::vector<Node*>& hits) {
    if (!node->ActiveInHierarchy() || !BlocksRaycasts(node)) return;
    // A point outside the clip only rules out this node's own graphics; the walk still goes on to
    // the children.
    if (!clip || clip->Contains(point)) {
        std::vector<UIGraphic*> graphics;
        node->GetComponents(graphics);
        for (UIGraphic* g : graphics) {
            if (g->raycastTarget && g->IsActiveAndEnabled() && layout.rect.Contains(layout.ToLocal(point))) {
                hits.push_back(node);
                // One hit is enough: a node with several graphics must appear once in the list.
                break;
            }
        }
    }
    std::optional<UIBox> inner = ClipFor(node, layout, clip);
    for (Node* child : node->Children()) CollectHits(child, ChildLayout(layout, child), inner, point, hits);
}

// The context is passed by value, so the alpha and clip set here reach this subtree but not the
// siblings. Groups multiply: 0.5 inside 0.5 paints at 0.25.
void PaintNode(Node* node, const UILayout& layout, UIPaintContext context) {
    if (!node->ActiveInHierarchy()) return;
    if (const CanvasGroup* group = node->GetComponent<CanvasGroup>(); group && group->Enabled()) {
        context.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        // Only painting stops at zero alpha. CollectHits does not look at alpha, so an invisible
        // group still takes touches unless blocksRaycasts is off.
        if (context.alpha <= 0.0f) return;
    }
    std::vector<UIGraphic*> graphics;
    node->GetComponents(graphics);
    for (UIGraphic* g : graphics)
        if (g->IsActiveAndEnabled()) g->Paint(context, layout);
    // Narrowed only after the node's own graphics are painted, so they keep the outer clip.
    context.clip = ClipFor(node, layout, context.clip);
    for (Node* child : node->Children()) PaintNode(child, ChildLayout(layout, child), context);
}

// Walks up from the hit element, so a press on a label reaches the button around it. A null start
// gives null, which lets callers pass an empty hit straight in.
Component* NearestHandler(Node* from, PointerEventType type) {
    for (Node* n = from; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            auto* handler = dynamic_cast<UIPointerHandler*>(c.get());
            if (handler && c->IsActiveAndEnabled() && handler->Handles(type)) return c.get();
        }
        // Checked after the canvas node's own components, so a handler on the canvas itself is
        // still found.
        if (n->GetComponent<UICanvas>()) break;
    }
    return nullptr;
}

// Every handler at or above the element that hears the finger arrive or leave.
std::vector<Component*> HoverChain(Node* from) {
    std::vector<Component*> chain;
    for (Node* n = from; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            auto* handler = dynamic_cast<UIPointerHandler*>(c.get());
            // Hearing either event is enough to be tracked; Deliver later leaves out the one the
            // handler does not take.
            if (handler && c->IsActiveAndEnabled() &&
                (handler->Handles(PointerEventType::Enter) || handler->Handles(PointerEventType::Exit)))
                chain.push_back(c.get());
        }
        if (n->GetComponent<UICanvas>()) break;
    }
    return chain;
}

// Endings reach a handler that was hidden meanwhile, so that nothing stays held; the rest only active ones.
void Deliver(const Handle<Component>& target, PointerEventType type, const PointerEvent& event) {
    Component* c = target.Get();
    bool ending = type == PointerEventType::Up || type == PointerEventType::Exit || type == PointerEventType::DragEnd;
    if (!c || !(ending ? c->Enabled() : c->IsActiveAndEnabled())) return;
    auto* handler = dynamic_cast<UIPointerHandler*>(c);
    if (handler && handler->Handles(type)) handler->OnPointer(type, event);
}

}  // namespace

UISystem* UISystem::Get() {
    return Engine::Exists() ? Engine::Get().GetService<UISystem>() : nullptr;
}

std::vector<UICanvas*> UISystem::Canvases() const {
    std::vector<UICanvas*> canvases;
    Engine& engine = Engine::Get();
    for (Node* root : {engine.SceneRoot(), engine.KeptRoot()})
        for (Node* child : root->Children())
            if (UICanvas* canvas = child->GetComponent<UICanvas>(); canvas && canvas->IsActiveAndEnabled())
                canvases.push_back(canvas);
    // A stable sort keeps canvases of equal sortOrder in the order found: those under the kept
    // root come after, and so above, those of the scene.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const UICanvas* a, const UICanvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

std::vector<Node*> UISystem::GetRaycastObjects(glm::vec2 screen) const {
    std::vector<Node*> hits;
    UILayout screenLayout{glm::mat3(1.0f), {{0.0f, 0.0f}, glm::vec2(Engine::Get().Config().screenSize)}};
    for (UICanvas* canvas : Canvases())
        CollectHits(canvas->GetNode(), ChildLayout(screenLayout, canvas->GetNode()), std::nullopt, screen, hits);
    // Hits were collected in painting order, parents before children and lower canvases first;
    // reversed, the topmost comes first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool UISystem::FingerPressedOnUI(int fingerId) const {
    // Fixed at the press: it stays true when the finger slides off the element, and is true even
    // if no handler hears it. An unknown finger gives false.
    auto it = fingers.find(fingerId);
    return it != fingers.end() && it->second.onUI;
}

void UISystem::Paint(UIPainter& target) const {
    UILayout screenLayout{glm::mat3(1.0f), {{0.0f, 0.0f}, glm::vec2(Engine::Get().Config().screenSize)}};
    for (UICanvas* canvas : Canvases())
        PaintNode(canvas->GetNode(), ChildLayout(screenLayout, canvas->GetNode()),
                  UIPaintContext{target, 1.0f, std::nullopt});
}

void UISystem::SceneUnloading() {
    // Handlers that outlive the scene, on kept nodes, hear their fingers go.
    std::map<int, Finger> ending = std::move(fingers);
    // A moved-from map has no promised contents. Cleared before the releases, it makes handlers
    // that ask about these fingers find none.
    fingers.clear();
    for (auto& [id, finger] : ending) Release(finger, id, true);
}

void UISystem::SetPainter(std::unique_ptr<UIPainter> value) {
    painter = std::move(value);
}

void UISystem::Draw() {
    if (painter) Paint(*painter);
}

PointerEvent UISystem::EventFor(const Finger& finger, int id, glm::vec2 delta) const {
    return {id, finger.position, finger.pressPosition, delta};
}

void UISystem::BeginFrame() {
    const std::vector<Touch>& touches = Engine::Get().Touches();
    // A finger that vanished without an ending (the engine was reset under it) ends here, as a cancel.
    for (auto it = fingers.begin(); it != fingers.end();) {
        int id = it->first;
        bool present = std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (present) {
            ++it;
            continue;
        }
        // Taken out of the map before Release, so that handlers already see the finger as gone.
        Finger gone = std::move(it->second);
        it = fingers.erase(it);
        Release(gone, id, true);
    }
    // Loops over a copy, so a change to the engine's touch list from within a handler would not
    // disturb the loop.
    for (const Touch& touch : std::vector<Touch>(touches)) {
        auto it = fingers.find(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                // The id is already held, so its ending was never seen; the old press is cancelled
                // before the new one starts.
                if (it != fingers.end()) {
                    Finger stale = std::move(it->second);
                    fingers.erase(it);
                    Release(stale, touch.fingerId, true);
                }
                Press(touch.fingerId, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (it != fingers.end())
                    Move(it->second, touch.fingerId, touch.position, touch.phase == TouchPhase::Moved);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (it != fingers.end()) {
                    Finger ending = std::move(it->second);
                    fingers.erase(it);
                    // The last stretch counts as movement before the release. A finger pressed at
                    // x 100 and ended at 112 has gone 12, over the threshold of 10: a drag handler
                    // gets DragBegin and Drag here, then DragEnd, and there is no click.
                    Move(ending, touch.fingerId, touch.position, touch.position != ending.position);
                    Release(ending, touch.fingerId, touch.phase == TouchPhase::Cancelled);
                }
                break;
        }
    }
}

void UISystem::Press(int id, glm::vec2 position) {
    std::vector<Node*> hits = GetRaycastObjects(position);
    Node* top = hits.empty() ? nullptr : hits.front();
    Finger& finger = fingers[id];
    finger = Finger{};
    finger.pressPosition = finger.position = position;
    finger.onUI = top != nullptr;
    Component* press = NearestHandler(top, PointerEventType::Down);
    // The click handler stands in when nothing hears Down, so that one which hears Up but not Down
    // still gets its Up.
    finger.pressHandler = press ? press : NearestHandler(top, PointerEventType::Click);
    finger.clickHandler = NearestHandler(top, PointerEventType::Click);
    // Chosen once, at the press; the drag stays with this handler even when the finger leaves its
    // rectangle.
    finger.dragHandler = NearestHandler(top, PointerEventType::Drag);
    // Before Down, so that a handler hears Enter first.
    UpdateHover(finger, id, top);
    Deliver(finger.pressHandler, PointerEventType::Down, EventFor(finger, id, {0.0f, 0.0f}));
}

void UISystem::Move(Finger& finger, int id, glm::vec2 position, bool moved) {
    glm::vec2 delta = position - finger.position;
    finger.position = position;
    std::vector<Node*> hits = GetRaycastObjects(position);
    // Done for a still finger too, since elements can move, appear or vanish under it.
    UpdateHover(finger, id, hits.empty() ? nullptr : hits.front());
    if (!moved) return;
    // Measured from the press, not from the last frame, so slow drags count. At 4 pixels a frame
    // the distances are 4, 8 and 12: the third frame sends DragBegin at the press position, then
    // Drag with a delta of 4, not 12.
    if (!finger.dragging && finger.dragHandler && glm::distance(position, finger.pressPosition) >= DRAG_THRESHOLD) {
        // Once the finger drags, letting go is no longer a click: the drag began where the finger was pressed.
        finger.dragging = true;
        finger.clickEligible = false;
        PointerEvent begin = EventFor(finger, id, {0.0f, 0.0f});
        begin.position = finger.pressPosition;
        Deliver(finger.dragHandler, PointerEventType::DragBegin, begin);
    }
    if (finger.dragging) Deliver(finger.dragHandler, PointerEventType::Drag, EventFor(finger, id, delta));
}

// The order is Up, Click, DragEnd, Exit. A cancelled finger gets all but the click, so whatever
// was begun is also ended.
void UISystem::Release(Finger& finger, int id, bool cancelled) {
    PointerEvent event = EventFor(finger, id, {0.0f, 0.0f});
    Deliver(finger.pressHandler, PointerEventType::Up, event);
    if (!cancelled && finger.clickEligible && finger.clickHandler) {
        // The finger must still be over the same click handler. Handlers are compared, not nodes,
        // so pressing a button's label and letting go on its icon still clicks.
        std::vector<Node*> hits = GetRaycastObjects(finger.position);
        Component* under = NearestHandler(hits.empty() ? nullptr : hits.front(), PointerEventType::Click);
        if (under && finger.clickHandler == under) Deliver(finger.clickHandler, PointerEventType::Click, event);
    }
    if (finger.dragging) Deliver(finger.dragHandler, PointerEventType::DragEnd, event);
    std::vector<Handle<Component>> entered = std::move(finger.entered);
    finger.entered.clear();
    for (const Handle<Component>& h : entered) Deliver(h, PointerEventType::Exit, event);
}

void UISystem::UpdateHover(Finger& finger, int id, Node* top) {
    std::vector<Component*> chain = HoverChain(top);
    // The new list is stored before any event goes out. Comparing it with the old one sends Exit
    // to those left and then Enter to those reached; handlers in both hear nothing.
    std::vector<Handle<Component>> previous = std::move(finger.entered);
    finger.entered.clear();
    for (Component* c : chain) finger.entered.emplace_back(c);
    PointerEvent event = EventFor(finger, id, {0.0f, 0.0f});
    for (const Handle<Component>& h : previous)
        if (Component* c = h.Get(); c && std::find(chain.begin(), chain.end(), c) == chain.end())
            Deliver(h, PointerEventType::Exit, event);
    // A copy, so that the loop does not depend on `finger.entered` while handlers run.
    std::vector<Handle<Component>> arrived = finger.entered;
    for (const Handle<Component>& h : arrived) {
        bool wasIn = std::any_of(previous.begin(), previous.end(), [&h](const Handle<Component>& p) { return p == h; });
        if (!wasIn) Deliver(h, PointerEventType::Enter, event);
    }
}

}  // namespace engine
