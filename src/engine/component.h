#pragma once
#include <memory>

#include "engine/object.h"

namespace engine {

class Node;
class Collider;
class CloneMap;
class Drawable;

/// A part of a node: a sprite, a collider, a behaviour. Owned by its node and destroyed with it.
class Component : public Object {
public:
    ~Component() override = default;

    Node* GetNode() const { return node; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on a node that is active in the scene.
    bool IsActiveAndEnabled() const;
    /// Removes the component at the end of the frame.
    void Destroy();

    /// Runs once, as soon as the component is added (for copies: once the whole copy is made).
    virtual void OnCreate() {}
    /// Runs just before the component is destroyed, its node still whole.
    virtual void OnRemove() {}
    virtual void OnEnabledChanged() {}

    /// A copy for a copied node; nullptr for components that are not copied with their template.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// After a copy: points references into the template at the matching parts of the copy.
    virtual void RemapReferences(const CloneMap&) {}
    /// The component as something drawn, for the draw pass; nullptr for one that draws nothing.
    virtual const Drawable* AsDrawable() const { return nullptr; }

private:
    friend class Node;
    Node* node = nullptr;
    bool enabled = true;
    bool destroyQueued = false;
};

/// A component that the frame loop calls. Steps run only while it is active and enabled.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    /// Before the first Tick.
    virtual void OnFirstFrame() {}
    /// When the node becomes active in the scene again after having been inactive.
    virtual void OnActivate() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    /// Every physics step of 0.02 s.
    virtual void FixedTick() {}
    /// A trigger contact that begins or ends, heard on the collider's node and on its body's node.
    virtual void OnContactEnter(Collider*) {}
    virtual void OnContactExit(Collider*) {}
    /// True when the application gains focus.
    virtual void OnFocusChanged(bool) {}

private:
    friend class Engine;
    bool firstFrameDone = false;
    size_t registryIndex = 0;
};

}  // namespace engine
