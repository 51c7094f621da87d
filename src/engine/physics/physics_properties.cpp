#include "engine/physics/physics_properties.h"

#include <charconv>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"

namespace engine {
namespace {

std::optional<float> ReadNumber(std::string_view text) {
    float value = 0.0f;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<glm::vec2> ReadPoint(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    std::optional<float> x = ReadNumber(text.substr(0, comma));
    std::optional<float> y = ReadNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return glm::vec2(*x, *y);
}

void ReadInto(const Node& node, const char* key, float& out) {
    const std::string* text = node.Property(key);
    if (!text) return;
    if (std::optional<float> value = ReadNumber(*text))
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
            if (std::optional<glm::vec2> point = ReadPoint(*text))
                anchor = *point;
            else
                Log::Warning("node {}: hinge-anchor is not x,y: {}", node.Name(), *text);
        }
        node.AddComponent<HingeJoint>(connected, anchor);
    }
    for (Node* child : node.Children()) MakeHinge(*child);
}

}  // namespace

void ApplyPhysicsProperties(Node& root) {
    MakeBody(root);
    MakeHinge(root);
}

}  // namespace engine
