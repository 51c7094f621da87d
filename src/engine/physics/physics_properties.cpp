/*
 * Walks a node tree twice, first adding bodies and then hinges, from text properties on the nodes.
 * Components already present are left as they are, and bad values are logged while the walk goes
 * on into the children.
 */
#include "engine/physics/physics_properties.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/read_number.h"

namespace engine {
namespace {

void ReadInto(const Node& node, const char* key, float& out) {
    const std::string* text = node.Property(key);
    // An absent or unreadable value leaves `out` as it was, so the component keeps its default.
    if (!text) return;
    if (std::optional<float> value = ReadNumber<float>(TrimSpaces(*text)))
        out = *value;
    else
        Log::Warning("node {}: {} is not a number: {}", node.Name(), key, *text);
}

void MakeBody(Node& node) {
    if (const std::string* kind = node.Property("body")) {
        if (*kind != "kinematic" && *kind != "dynamic") {
            Log::Warning("node {}: unknown body {}", node.Name(), *kind);
        } else if (!node.GetComponent<Body>()) {
            auto* body = node.AddComponent<Body>(*kind == "dynamic" ? BodyType::Dynamic : BodyType::Kinematic);
            ReadInto(node, "body-mass", body->mass);
            ReadInto(node, "body-damping", body->damping);
        }
    }
    for (Node* child : node.Children()) MakeBody(*child);
}

Body* FindBody(const Node& node, std::string_view path) {
    for (const Node* from = node.Parent(); from; from = from->Parent()) {
        const Node* found = from->Name() == path ? from : from->Find(path);
        // A node that matches but carries no body does not end the search; the next ancestor is
        // tried.
        if (Body* body = found ? found->GetComponent<Body>() : nullptr) return body;
    }
    return nullptr;
}

void MakeHinge(Node& node) {
    if (const std::string* path = node.Property("hinge"); path && !node.GetComponent<HingeJoint>()) {
        Body* connected = nullptr;
        if (!path->empty()) {
            connected = FindBody(node, *path);
            if (!connected) Log::Warning("node {}: hinge names no body at {}", node.Name(), *path);
        }
        glm::vec2 anchor(0.0f);
        if (const std::string* text = node.Property("hinge-anchor")) {
            if (std::optional<glm::vec2> point = ReadPair(*text))
                anchor = *point;
            else
                Log::Warning("node {}: hinge-anchor is not x,y: {}", node.Name(), *text);
        }
        // The joint is added even when its path found no body, so the game can still tie it later.
        node.AddComponent<HingeJoint>(connected, anchor);
    }
    for (Node* child : node.Children()) MakeHinge(*child);
}

}  // namespace

void ApplyPhysicsProperties(Node& root) {
    // A hinge on a first child may name a body on its later sibling, which a single pass would not
    // have made yet.
    MakeBody(root);
    MakeHinge(root);
}

}  // namespace engine
