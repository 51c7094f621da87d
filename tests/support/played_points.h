#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/node.h"
#include "items/base_item.h"

namespace test_support {

/// A world point as a place in the driver's commands (`tap`, `drag`, `node`): "x,y".
inline std::string At(glm::vec2 p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}
inline std::string At(float x, float y) {
    return At({x, y});
}

/// A world point as the coordinates that `down` and `move` take after the finger: "x y".
inline std::string Xy(glm::vec2 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}
inline std::string Xy(float x, float y) {
    return Xy({x, y});
}

/// A finger and a world point, as `down` and `move` take them; the mouse's finger unless another is named.
inline std::string Finger(int finger, glm::vec2 p) {
    return std::to_string(finger) + " " + Xy(p);
}
inline std::string Finger(glm::vec2 p) {
    return Finger(0, p);
}

/// The place in the driver's commands that names this very item: "#index".
inline std::string Place(const BaseItem* item) {
    return "#" + std::to_string(item->Index());
}

/// Where a node stands in the world.
inline glm::vec2 Where(const engine::Node* node) {
    return glm::vec2(node->Position());
}
/// Where an item stands in the world (its foot), or the origin when there is no item.
inline glm::vec2 Where(const BaseItem* item) {
    return item ? Where(item->GetNode()) : glm::vec2(0.0f);
}

/// Where a finger takes hold of an item: a little above its foot, on its body.
inline glm::vec2 Grip(const BaseItem* item) {
    return glm::vec2(item->GetNode()->Position()) + glm::vec2(0, 0.3f);
}

}  // namespace test_support
