#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/object.h"
#include "framework/singleton.h"

namespace engine {
class Node;
}
class ManagedView;

/// The screens' canvas and its parts, the list of activated screens, the rule that hides the play scene behind an
/// open screen that covers it, and what lies on the UI under a finger.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr float HIDDEN_SCENE_FAR = 0.1f;  // far clipping distance behind a covering screen

    UIManager();

    /// Finds the canvas of the running game scene, unless it still holds one.
    void AttachScene();

    engine::Node* Canvas() const { return canvas.Get(); }
    /// Where screens go by default.
    engine::Node* UILayer() const { return uiLayer.Get(); }
    engine::Node* UICamera() const { return uiCamera.Get(); }
    engine::Node* EventSystem() const { return evtSystem.Get(); }

    /// Moves the view to the end of the list (adding it when missing), then applies the hide rule.
    void AddView(ManagedView* view);
    void RemoveView(ManagedView* view);
    void OpenView(ManagedView* view);
    void CloseView(ManagedView* view);
    /// The far clipping distance shrinks while any covering screen is open, so nothing of the scene shows behind it.
    void CheckIsHideScene();
    const std::vector<ManagedView*>& Views() const { return views; }

    /// Whether a screen point (logical pixels, origin at the bottom left) lies on a UI element that takes touches.
    bool IsPointerOverUI(glm::vec2 screen) const;
    /// The elements under a screen point that take touches, topmost first.
    std::vector<engine::Node*> GetRaycastObjects(glm::vec2 screen) const;
    /// A screen point in the canvas's own space.
    glm::vec2 SceneToUIPoint(glm::vec2 screen) const;

private:
    engine::Handle<engine::Node> canvas;
    engine::Handle<engine::Node> uiLayer;
    engine::Handle<engine::Node> uiCamera;
    engine::Handle<engine::Node> evtSystem;
    std::vector<ManagedView*> views;  // most recently activated last; each removes itself when it goes
};
