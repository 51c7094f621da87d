// The live items of a place (`items`), and places named by an item or a node below its model.
#include "app/game_app.h"
#include "data/archive_object.h"
#include "data/item_archive_data.h"
#include "data/item_data.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/type_name.h"
#include "framework/camera/camera_manager.h"
#include "framework/client/client.h"
#include "items/base_item.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/running_game.h"
#include "scene/controller/scene_controller.h"
#include "scene/play/scene.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

// The bounds of the item's touch box as low x, low y, high x, high y in world units, or JSON null
// when the item has no collider or the collider is not live.
json BoxOf(BaseItem& item) {
    engine::Collider* box = item.Coll();
    if (!box || !box->IsLive()) return nullptr;
    auto corners = box->WorldCorners();
    // Both start from the first corner, not from zero, which would pull the origin into the
    // bounds. A turned box with corners (1,0), (2,1), (1,2), (0,1) gives 0, 0, 2, 2.
    glm::vec2 low = corners[0], high = corners[0];
    for (glm::vec2 c : corners) low = glm::min(low, c), high = glm::max(high, c);
    return json::array({low.x, low.y, high.x, high.y});
}

json ItemJson(BaseItem& item) {
    // The archive is read here without a check, so the caller must first see that ArchivePtr() is
    // not null, as ItemsCommand does.
    const ItemArchiveData& record = item.Archive();
    // This may be null: the model is then an empty string and canDrag is false.
    const ItemData* config = item.itemData();
    glm::vec3 p = item.GetNode()->Position();
    BaseItem* parent = item.ParentItem();
    // The item packs its own record, which is dumped and parsed again so that it nests in the
    // answer as JSON and not as a quoted string.
    ArchiveObject packed;
    item.PackData(packed);
    return {{"index", item.Index()},
            {"id", item.Id()},
            {"model", config ? config->model : std::string()},
            {"kind", engine::TypeName(typeid(item))},
            {"scriptType", item.ScriptType()},
            {"canDrag", config && config->canDrag},
            {"layer", record.layer},
            {"mapId", record.mapId},
            {"parent", parent ? parent->Index() : 0u},
            {"attachType", static_cast<int>(item.GetAttachType())},
            {"x", p.x},
            {"y", p.y},
            {"z", item.GetNode()->WorldZ()},
            {"box", BoxOf(item)},
            {"record", json::parse(packed.Dump())}};
}

json ItemsCommand(Driver& d, const Args&) {
    d.Frames(0);
    json items = json::array();
    for (BaseItem* item : Scene::Get().Items())
        if (item && item->ArchivePtr()) items.push_back(ItemJson(*item));
    // Stays 0 when no controller is running.
    int screen = 0;
    if (SceneController* controller = RunningController()) screen = static_cast<int>(controller->CurrentSceneType());
    return {{"screen", screen}, {"camera", CameraManager::Instance().GetPosition().x}, {"items", items}};
}

/// "teddy" (the first item of that id), "#1042" (by index), and either followed by a path below its model.
engine::Node* ItemNode(const std::string& place) {
    // Splits at the first slash: "teddy/Body/Arm" gives "teddy" and "Body/Arm". Without a slash,
    // find answers npos, so the head is the whole string and the rest is empty.
    std::string head = place.substr(0, place.find('/'));
    std::string rest = head.size() < place.size() ? place.substr(head.size() + 1) : std::string();
    BaseItem* item = nullptr;
    if (!head.empty() && head[0] == '#') {
        auto index = ParseNumber(head.substr(1), "index");
        item = Scene::Get().GetItem(static_cast<uint32_t>(index));
    } else {
        item = Scene::Get().GetItemById(head);
    }
    if (!item) return nullptr;
    if (rest.empty()) return item->GetNode();
    // The path is looked up from the model, not from the item's own node, so an item without a
    // model has no nodes to name.
    engine::Node* model = item->Model();
    return model ? model->Find(rest) : nullptr;
}

std::optional<glm::vec2> ItemPlace(Driver&, const std::string& place) {
    engine::Node* node = ItemNode(place);
    if (!node) return std::nullopt;
    // An item is touched at the middle of its touch box; a node at its own origin.
    if (node->GetComponent<BaseItem>()) {
        // An item whose box is missing or not live falls through to its node's origin.
        auto* item = node->GetComponent<BaseItem>();
        if (engine::Collider* box = item->Coll(); box && box->IsLive()) return box->WorldCentre();
    }
    return glm::vec2(node->Position());
}

}  // namespace

void RegisterItemCommands() {
    Driver::Register("items", ItemsCommand);
    Driver::RegisterPlace(ItemPlace);
    // Lets FindNodeOfPlace, and through it the `node` command, reach items by the same names that
    // ItemPlace turns into points.
    NodeFinders().emplace_back(ItemNode);
}

}  // namespace playtest
