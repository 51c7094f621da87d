#pragma once
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/service.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

class Node;
class Component;
class UICanvas;

/// The canvases' share of the frame: it routes the fingers to UI elements before the behaviours tick, answers what
/// lies under a screen point, and draws the canvases after the world.
class UISystem : public Service {
public:
    static constexpr float DRAG_THRESHOLD = 10.0f;  // canvas pixels a finger moves before a press becomes a drag
    static constexpr int ORDER = -100;              // routes fingers before the other services begin their frame

    /// The running engine's UI system; null when the engine has none.
    static UISystem* Get();

    /// Where the canvases are drawn each frame, and for pictures; none while nothing can be drawn.
    void SetPainter(std::unique_ptr<UIPainter> value);

    /// The elements under a screen point that take touches, topmost first.
    std::vector<Node*> GetRaycastObjects(glm::vec2 screen) const;
    bool IsPointerOverUI(glm::vec2 screen) const { return !GetRaycastObjects(screen).empty(); }
    /// Whether the finger, which is down, was pressed on a UI element.
    bool FingerPressedOnUI(int fingerId) const;

    /// Draws every canvas through the painter in drawing order.
    void Paint(UIPainter& target) const;

    void BeginFrame() override;
    /// Paints through the painter; before the drawing layer draws, and before it takes a picture.
    void Draw() override;
    void SceneUnloading() override;
    int Order() const override { return ORDER; }

private:
    struct Finger {
        glm::vec2 pressPosition{0.0f};
        glm::vec2 position{0.0f};
        Handle<Component> pressHandler;
        Handle<Component> clickHandler;
        Handle<Component> dragHandler;
        std::vector<Handle<Component>> entered;
        bool onUI = false;
        bool dragging = false;
        bool clickEligible = true;
    };
    std::vector<UICanvas*> Canvases() const;
    void Press(int id, glm::vec2 position);
    void Move(Finger& finger, int id, glm::vec2 position, bool moved);
    void Release(Finger& finger, int id, bool cancelled);
    void UpdateHover(Finger& finger, int id, Node* top);
    PointerEvent EventFor(const Finger& finger, int id, glm::vec2 delta) const;

    std::map<int, Finger> fingers;
    std::unique_ptr<UIPainter> painter;
};

}  // namespace engine
