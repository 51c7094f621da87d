#pragma once
#include <functional>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class Task;
class NodeSchedule;

/// Source-to-copy table of a node copy: nodes and components of the template mapped to their copies.
class CloneMap {
public:
    void Add(const Object* source, Object* copy) { map[source] = copy; }
    template <typename T>
    T* Find(const T* source) const {
        auto it = map.find(source);
        return it == map.end() ? nullptr : static_cast<T*>(it->second);
    }
    /// The copy of a referenced object, or the object itself when it lies outside the template.
    template <typename T>
    T* Remap(T* source) const {
        T* copy = Find(source);
        return copy ? copy : source;
    }

private:
    std::unordered_map<const Object*, Object*> map;
};

/// One node of the scene tree: a name, a transform, children and components.
/// Units are 100 pixels, y is up, angles are degrees counter-clockwise. A smaller z is nearer the viewer.
class Node : public Object {
public:
    /// A new node under `parent`, or at the top of the running scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// A node outside every scene, as templates are: never ticked, drawn or hit.
    static std::unique_ptr<Node> CreateDetached(std::string name);
    ~Node() override;

    // --- tree ---
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Node* Parent() const { return parent; }
    /// Keeps world position, rotation and scale unless keepWorld is false.
    void SetParent(Node* newParent, bool keepWorld = true);
    const std::vector<Node*>& Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const { return index < children.size() ? children[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Finds a descendant by a path such as "Model/Body/Head"; sees inactive nodes.
    Node* Find(std::string_view path) const;
    /// Finds a node of the running scene (or a kept one) by path from the top.
    static Node* FindInScene(std::string_view path);
    bool IsDescendantOf(const Node* ancestor) const;
    Node* Root();

    // --- activity and layer ---
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerRecursive(int value);

    // --- local transform ---
    glm::vec3 LocalPosition() const { return {localPos.x, localPos.y, static_cast<float>(localZ)}; }
    double LocalZ() const { return localZ; }
    void SetLocalPosition(glm::vec3 p);
    void SetLocalPosition(glm::vec2 p);
    void SetLocalZ(double z);
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    glm::vec2 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec2 s);

    // --- world transform ---
    glm::vec3 Position() const;
    double WorldZ() const;
    void SetPosition(glm::vec3 p);
    void SetPosition(glm::vec2 p);  // keeps the world z
    void SetWorldZ(double z);
    float Rotation() const;
    void SetRotation(float degrees);
    /// World scale; negative x when the node is mirrored.
    glm::vec2 LossyScale() const;
    /// The local-to-world matrix of the plane (2D affine, column-major).
    const glm::mat3& WorldMatrix() const;
    glm::vec2 TransformPoint(glm::vec2 local) const;
    glm::vec2 InverseTransformPoint(glm::vec2 world) const;
    glm::vec2 TransformDirection(glm::vec2 local) const;

    // --- components ---
    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (T* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy && parent) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Node* child : children)
            if (includeInactive || child->activeSelf)
                if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        GetComponents(out);
        for (Node* child : children)
            if (includeInactive || child->activeSelf) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // --- properties carried over from the template file ---
    const std::string* Property(std::string_view key) const;
    void SetProperty(std::string key, std::string value) { properties[std::move(key)] = std::move(value); }
    const std::map<std::string, std::string, std::less<>>& Properties() const { return properties; }

    // --- lifetime ---
    /// Takes effect at the end of the frame, with the descendants and their tasks, timers and tweens.
    void Destroy();
    /// At once, for placeholders that must not be seen by the rest of the frame.
    void DestroyImmediate();
    bool IsDestroyQueued() const { return destroyQueued; }
    /// Keeps the node (moved to the top) when another scene is loaded.
    void KeepAcrossScenes();

    /// A copy of this node and its subtree under `parent` (the running scene when null); references that pointed into
    /// the template point into the copy. The copy keeps this node's local transform.
    Node* Clone(Node* newParent) const;

    // --- tasks, delayed calls and tweens that live as long as the node ---
    NodeSchedule& Schedule();

    /// Tree order number of the last draw or hit walk; ties in z are broken by it.
    uint32_t treeOrder = 0;

private:
    explicit Node(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveChild(Node* child);
    void RefreshActive(bool parentActive, bool notify);
    void MarkDirty();
    void UpdateWorld() const;
    void SetLocalFromWorld(const glm::mat3& world, double worldZ);
    void NotifyRemoval();
    Node* CloneInto(Node* newParent, CloneMap& map, std::vector<Component*>& created) const;
    friend class Engine;
    friend class Component;

    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;  // owned
    std::vector<std::unique_ptr<Component>> components;
    std::map<std::string, std::string, std::less<>> properties;
    std::unique_ptr<NodeSchedule> schedule;

    glm::vec2 localPos{0.0f};
    double localZ = 0.0;
    float localRotation = 0.0f;
    glm::vec2 localScale{1.0f};

    mutable glm::mat3 worldMatrix{1.0f};
    mutable double worldZ = 0.0;
    mutable bool worldDirty = true;

    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyQueued = false;
};

}  // namespace engine
