/*
 * Keeps the scene tree: ownership, activity, transforms, components, copying and removal. A parent
 * owns its children through raw pointers, so a node is unlinked from its parent before it is
 * deleted. Local transform values are the stored truth; the world matrix and z are caches that
 * setters mark dirty down the subtree and getters rebuild through the parents on demand. Activity
 * is pushed down the tree at once instead. Destroy only queues a node with the engine, while
 * DestroyImmediate notifies the components and deletes the subtree.
 */
#include "engine/node.h"
#include "engine/transform_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/schedule.h"

namespace engine {
namespace {

struct Decomposed {
    glm::vec2 position;
    float degrees;
    glm::vec2 scale;
};

// A mirrored matrix is read as a negative x scale, the way facing is set, never as a half turn.
Decomposed Decompose(const glm::mat3& m) {
    // Matrices are column-major: the first two columns are the images of the x and y axes, the
    // third is the translation.
    glm::vec2 axisX(m[0][0], m[0][1]);
    glm::vec2 axisY(m[1][0], m[1][1]);
    float det = axisX.x * axisY.y - axisX.y * axisY.x;
    float sx = glm::length(axisX);
    if (det < 0.0f) sx = -sx;
    float degrees = 0.0f;
    float sy = 0.0f;
    if (sx != 0.0f) {
        // Dividing by the signed length turns a mirrored axis back before its angle is read. For
        // axes (-2, 0) and (0, 3), det is -6 and sx is -2, so the angle is 0 and sy is -6 / -2 =
        // 3.
        degrees = glm::degrees(std::atan2(axisX.y / sx, axisX.x / sx));
        sy = det / sx;
    } else {
        // An x axis of zero length has no angle and would divide by zero, so the angle stays 0 and
        // sy is a plain length.
        sy = glm::length(axisY);
    }
    return {{m[2][0], m[2][1]}, degrees, {sx, sy}};
}

}  // namespace

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node* Node::Create(std::string name, Node* parent) {
    Node* node = new Node(std::move(name));
    Node* under = parent ? parent : Engine::Get().SceneRoot();
    node->parent = under;
    under->children.push_back(node);
    // A new node takes its parent's activity without NotifyActivated being called.
    node->RefreshActive(under->activeInHierarchy, false);
    return node;
}

std::unique_ptr<Node> Node::CreateDetached(std::string name) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Node> node(new Node(std::move(name)));
    return node;
}

// Does not remove the node from its parent's list; whoever deletes a node must do that first.
// Children go before this node's own components and schedule.
Node::~Node() {
    for (Node* child : children) {
        child->parent = nullptr;
        delete child;
    }
    children.clear();
    components.clear();
    schedule.reset();
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    if (!newParent) newParent = Engine::Get().SceneRoot();
    if (newParent == parent) return;
    // Either case would close a loop in the tree. IsDescendantOf starts at the parent and so does
    // not count the node itself, hence the separate test.
    if (newParent == this || newParent->IsDescendantOf(this)) {
        Log::Error("refused to put node {} under its own descendant {}", name, newParent->name);
        return;
    }
    // Copied before the parent changes, since afterwards the cache would be rebuilt from the new
    // parent. Reading it also leaves the node clean, so the MarkDirty below does not return early.
    glm::mat3 world = WorldMatrix();
    double z = WorldZ();
    if (parent) parent->RemoveChild(this);
    parent = newParent;
    parent->children.push_back(this);
    if (keepWorld)
        SetLocalFromWorld(world, z);
    else
        MarkDirty();
    // The new parent's activity may differ; nodes that become active by the move are reported to
    // the engine.
    RefreshActive(parent->activeInHierarchy, true);
}

void Node::RemoveChild(Node* child) {
    std::erase(children, child);
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    // The node is taken out first, so the index counts among the others. Moving A of A, B, C to 5
    // clamps to 2 and gives B, C, A.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// Walks one name per level and takes the first child that matches, without going back to try a
// later one of the same name. An empty path gives the node itself.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (Node* child : current->children)
            if (child->name == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindInScene(std::string_view path) {
    Engine& engine = Engine::Get();
    // The running scene is searched before the kept nodes. An empty path finds the root itself,
    // which does not count as a result.
    for (Node* root : {engine.SceneRoot(), engine.KeptRoot()})
        if (Node* found = root->Find(path); found && found != root) return found;
    return nullptr;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() {
    // Stops one level below the parentless top, so a node directly under the scene root is its own
    // Root.
    Node* n = this;
    while (n->parent && n->parent->parent) n = n->parent;
    return n;
}

void Node::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    // Without a parent the node counts as lying under an inactive one, so it stays inactive in the
    // hierarchy whatever the value.
    RefreshActive(parent ? parent->activeInHierarchy : false, true);
}

void Node::RefreshActive(bool parentActive, bool notify) {
    bool now = activeSelf && parentActive;
    bool changed = now != activeInHierarchy;
    activeInHierarchy = now;
    // Only becoming active is reported, not becoming inactive. The call comes before the children
    // are refreshed, so they still hold their old state during it.
    if (changed && notify && now) Engine::Get().NotifyActivated(this);
    for (Node* child : children) child->RefreshActive(activeInHierarchy, notify);
}

void Node::SetLayerRecursive(int value) {
    layer = value;
    for (Node* child : children) child->SetLayerRecursive(value);
}

void Node::MarkDirty() {
    // Below a dirty node everything is dirty already, because rebuilding a child first rebuilds
    // its parents. The walk can therefore stop here.
    if (worldDirty) return;
    worldDirty = true;
    for (Node* child : children) child->MarkDirty();
}

void Node::SetLocalPosition(glm::vec3 p) {
    localPos = {p.x, p.y};
    localZ = p.z;
    // Clearing the flag makes MarkDirty go on to the children even if this node was dirty; the
    // other local setters do the same.
    worldDirty = false;
    MarkDirty();
}

void Node::SetLocalPosition(glm::vec2 p) {
    localPos = p;
    worldDirty = false;
    MarkDirty();
}

void Node::SetLocalZ(double z) {
    localZ = z;
    worldDirty = false;
    MarkDirty();
}

void Node::SetLocalRotation(float degrees) {
    localRotation = degrees;
    worldDirty = false;
    MarkDirty();
}

void Node::SetLocalScale(glm::vec2 s) {
    localScale = s;
    worldDirty = false;
    MarkDirty();
}

void Node::UpdateWorld() const {
    if (!worldDirty) return;
    glm::mat3 local = ComposeTransform(localPos, localRotation, localScale);
    if (parent) {
        // Asking the parent rebuilds any dirty ancestors first. Depth is a plain sum, untouched by
        // rotation or scale: a parent at 2 and a local z of 0.5 give 2.5.
        worldMatrix = parent->WorldMatrix() * local;
        worldZ = parent->WorldZ() + localZ;
    } else {
        worldMatrix = local;
        worldZ = localZ;
    }
    worldDirty = false;
}

const glm::mat3& Node::WorldMatrix() const {
    UpdateWorld();
    return worldMatrix;
}

double Node::WorldZ() const {
    UpdateWorld();
    return worldZ;
}

glm::vec3 Node::Position() const {
    const glm::mat3& m = WorldMatrix();
    // WorldMatrix has just refreshed worldZ too, so the field can be read directly.
    return {m[2][0], m[2][1], static_cast<float>(worldZ)};
}

void Node::SetLocalFromWorld(const glm::mat3& world, double z) {
    glm::mat3 local = world;
    double parentZ = 0.0;
    if (parent) {
        // Undoes the parent's transform, since world = parent * local. Only position, angle and
        // scale are stored, so any shear left by a rotated and unevenly scaled parent is lost.
        local = glm::inverse(parent->WorldMatrix()) * world;
        parentZ = parent->WorldZ();
    }
    Decomposed d = Decompose(local);
    localPos = d.position;
    localRotation = d.degrees;
    localScale = d.scale;
    localZ = z - parentZ;
    worldDirty = false;
    MarkDirty();
}

void Node::SetPosition(glm::vec3 p) {
    SetPosition(glm::vec2(p.x, p.y));
    SetWorldZ(p.z);
}

void Node::SetPosition(glm::vec2 p) {
    glm::vec2 local = p;
    // Only the plane position is converted; rotation, scale and z stay as they are.
    if (parent) local = parent->InverseTransformPoint(p);
    localPos = local;
    worldDirty = false;
    MarkDirty();
}

void Node::SetWorldZ(double z) {
    double parentZ = parent ? parent->WorldZ() : 0.0;
    SetLocalZ(z - parentZ);
}

float Node::Rotation() const {
    return Decompose(WorldMatrix()).degrees;
}

void Node::SetRotation(float degrees) {
    glm::mat3 world = WorldMatrix();
    Decomposed d = Decompose(world);
    // Swaps only the angle in the world transform and converts the result back to local values, so
    // a mirrored node keeps its negative x scale.
    SetLocalFromWorld(ComposeTransform(d.position, degrees, d.scale), WorldZ());
}

glm::vec2 Node::LossyScale() const {
    return Decompose(WorldMatrix()).scale;
}

glm::vec2 Node::TransformPoint(glm::vec2 local) const {
    // The third component 1 lets the translation apply; TransformDirection passes 0 to leave it
    // out, though rotation and scale still act on the direction.
    glm::vec3 p = WorldMatrix() * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

glm::vec2 Node::InverseTransformPoint(glm::vec2 world) const {
    glm::vec3 p = glm::inverse(WorldMatrix()) * glm::vec3(world, 1.0f);
    return {p.x, p.y};
}

glm::vec2 Node::TransformDirection(glm::vec2 local) const {
    glm::vec3 p = WorldMatrix() * glm::vec3(local, 0.0f);
    return {p.x, p.y};
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The node is set and the component stored before OnCreate runs, so OnCreate can already use
    // its node and find its neighbours.
    raw->node = this;
    components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) Engine::Get().Register(behaviour);
    raw->OnCreate();
}

const std::string* Node::Property(std::string_view key) const {
    auto it = properties.find(key);
    return it == properties.end() ? nullptr : &it->second;
}

void Node::Destroy() {
    // The flag keeps a second call from queueing the same node twice.
    if (destroyQueued) return;
    destroyQueued = true;
    Engine::Get().QueueDestroy(this);
}

void Node::NotifyRemoval() {
    for (auto& component : components) component->OnRemove();
    // Walks a copy of the list, because an OnRemove may change the children.
    for (Node* child : std::vector<Node*>(children)) child->NotifyRemoval();
}

void Node::DestroyImmediate() {
    // Components hear of the removal while the whole subtree is still linked. Nothing may touch
    // the node after the delete, and a node still held by CreateDetached's unique_ptr must not
    // come here.
    NotifyRemoval();
    if (parent) parent->RemoveChild(this);
    parent = nullptr;
    delete this;
}

void Node::KeepAcrossScenes() {
    SetParent(Engine::Get().KeptRoot(), true);
}

NodeSchedule& Node::Schedule() {
    if (!schedule) schedule = std::make_unique<NodeSchedule>();
    return *schedule;
}

Node* Node::Clone(Node* newParent) const {
    CloneMap map;
    std::vector<Component*> created;
    Node* copy = CloneInto(newParent ? newParent : Engine::Get().SceneRoot(), map, created);
    // Runs after the whole subtree is copied, because a reference may point to a node or component
    // copied later. OnCreate waits for a third step, so it sees the full copy with its references
    // already remapped.
    for (Component* component : created) component->RemapReferences(map);
    for (Component* component : created) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) Engine::Get().Register(behaviour);
        component->OnCreate();
    }
    return copy;
}

Node* Node::CloneInto(Node* newParent, CloneMap& map, std::vector<Component*>& created) const {
    Node* copy = new Node(name);
    map.Add(this, copy);
    copy->properties = properties;
    copy->localPos = localPos;
    copy->localZ = localZ;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->layer = layer;
    copy->activeSelf = activeSelf;
    copy->parent = newParent;
    newParent->children.push_back(copy);
    // The copy has no children yet; each one settles its own activity when it is copied below.
    copy->RefreshActive(newParent->activeInHierarchy, false);
    for (const auto& component : components) {
        std::unique_ptr<Component> clone = component->Clone();
        // A component whose Clone gives null is left out of the copy and of the map.
        if (!clone) continue;
        clone->node = copy;
        // Written directly, so OnEnabledChanged is not called for copies.
        clone->enabled = component->enabled;
        map.Add(component.get(), clone.get());
        created.push_back(clone.get());
        copy->components.push_back(std::move(clone));
    }
    for (Node* child : children) child->CloneInto(copy, map, created);
    return copy;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    OnEnabledChanged();
}

bool Component::IsActiveAndEnabled() const {
    // A component not yet attached has no node and counts as inactive.
    return enabled && node && node->ActiveInHierarchy();
}

void Component::Destroy() {
    if (destroyQueued) return;
    destroyQueued = true;
    Engine::Get().QueueDestroy(this);
}

}  // namespace engine
