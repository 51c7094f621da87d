// Places on the canvas ("ui:MapView/BtnBack") and the `node` command, which answers how a node stands.
#include "app/game_app.h"
#include "engine/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr const char* UI_PREFIX = "ui:";
constexpr const char* CANVAS_LAYERS[] = {"Canvas/UILayer/", "Canvas/"};

engine::Node* CanvasNode(const std::string& path) {
    for (const char* layer : CANVAS_LAYERS)
        if (engine::Node* found = engine::Node::FindInScene(std::string(layer) + path)) return found;
    return nullptr;
}

std::optional<glm::vec2> CanvasPlace(Driver& d, const std::string& place) {
    if (place.rfind(UI_PREFIX, 0) != 0) return std::nullopt;
    engine::Node* node = CanvasNode(place.substr(3));
    if (!node) throw CommandError("no such node on the canvas: " + place);
    auto layout = engine::LayoutOf(node);
    if (!layout) throw CommandError("not a node of the canvas: " + place);
    return d.App().ScreenToWorld(layout->ScreenBounds().Centre());
}

/// Nodes by path: "ui:" on the canvas, else any node of the scene; families add item paths through their resolvers.
engine::Node* NodeAt(const std::string& place) {
    if (place.rfind(UI_PREFIX, 0) == 0) return CanvasNode(place.substr(3));
    return engine::Node::FindInScene(place);
}

json ColorJson(const engine::Color& c) {
    return json::array({c.r, c.g, c.b, c.a});
}

json NodeCommand(Driver&, const Args& args) {
    if (args.empty()) throw CommandError("usage: node PLACE");
    engine::Node* node = NodeAt(args[0]);
    if (!node) node = FindNodeOfPlace(args[0]);
    if (!node) throw CommandError("no such node: " + args[0]);
    glm::vec3 p = node->Position();
    json answer{{"active", node->ActiveInHierarchy()}, {"x", p.x},          {"y", p.y},        {"z", node->WorldZ()},
                {"angle", node->Rotation()},           {"sprite", nullptr}, {"color", nullptr}};
    if (auto* sprite = node->GetComponent<engine::SpriteRenderer>()) {
        if (sprite->sprite) answer["sprite"] = sprite->sprite->name;
        answer["color"] = ColorJson(sprite->color);
    }
    // A canvas node keeps its drawing's renderer, switched off, beside the image that the canvas draws in its colour.
    if (auto* image = node->GetComponent<engine::UIImage>()) answer["color"] = ColorJson(image->color);
    return answer;
}

}  // namespace

std::vector<NodeFinder>& NodeFinders() {
    static std::vector<NodeFinder> finders;
    return finders;
}

engine::Node* FindNodeOfPlace(const std::string& place) {
    for (auto& finder : NodeFinders())
        if (engine::Node* node = finder(place)) return node;
    return nullptr;
}

void RegisterNodeCommands() {
    Driver::RegisterPlace(CanvasPlace);
    Driver::Register("node", NodeCommand);
}

}  // namespace playtest
