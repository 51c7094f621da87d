/*
 * Loads one map's template, makes a copy of it and hands out its layer roots, telling the outcome
 * through an event fired on itself. Init binds both handlers before it starts the load, which may
 * report while Load is still running. OnLoaded or OnLoadError then drops the loader, and OnLoaded
 * sets the layer handles once the required nodes are found. Failures meet in Fail, which clears
 * the copy before it fires, so a listener to the error finds no half-built map.
 */
#include "scene/play/map.h"

#include <string>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources/model_resource.h"
#include "framework/consts/layer_const.h"
#include "framework/events/event_names.h"
#include "framework/loading/resource_loader.h"

namespace {

constexpr const char* MAP_PATH = "prefabs/map/map";
constexpr float TEXTURE_Z = 5.0f;  // the backdrop stands behind every item

}  // namespace

Map::~Map() {
    if (loader) loader->Destroy();
}

void Map::Init() {
    std::string id = std::to_string(mapId);
    auto pending = ResourceLoader::Create(MAP_PATH + id, "Map" + id + ".prefab");
    loader = pending;  // the local keeps it whole while it reports from inside Load
    pending->Bind(LoadEvent::LOAD_COMPLETE, EventObjectHandler::Of<&Map::OnLoaded>(this));
    pending->Bind(LoadEvent::LOAD_ERROR, EventObjectHandler::Of<&Map::OnLoadError>(this));
    pending->Load();
}

void Map::OnLoaded(const BaseEvent&) {
    auto model = loader->ResourceAs<engine::ModelResource>();
    loader->Destroy();
    loader.reset();
    if (!model) return Fail();
    engine::Node* copy = model->Instantiate(nullptr);
    copy->SetName("Map");
    copy->SetLocalPosition(glm::vec3(0.0f));
    // Kept before the checks below, so that Fail can destroy a copy whose parts are missing.
    map = copy;

    engine::Node* scene = copy->Find("SceneLayer");
    engine::Node* item = scene ? scene->Find("Item") : nullptr;
    engine::Node* border = scene ? scene->Find("Border") : nullptr;
    engine::Node* texture = scene ? scene->Find("Texture") : nullptr;
    engine::Node* dist = copy->Find("DistLayer");
    engine::Node* distItem = dist ? dist->Find("Item") : nullptr;
    engine::Node* ground = copy->Find("Ground");
    // A found item proves that its layer was found too, so `scene` and `dist` need no test of
    // their own. Texture, Front and Audio may be absent.
    if (!item || !border || !distItem || !ground) {
        engine::Log::Error("map {}: its template lacks SceneLayer/Item, SceneLayer/Border, DistLayer/Item or Ground",
                           mapId);
        return Fail();
    }
    // Moved to the origin first, since the border's world x, read below, shifts with its parent.
    scene->SetPosition(glm::vec3(0.0f));
    sceneLayer = scene;
    sceneLayerItem = item;
    sceneLayerBorder = border->Position().x;
    sceneLayerAudio = scene->Find("Audio");
    if (texture) texture->SetPosition(glm::vec3(0.0f, 0.0f, TEXTURE_Z));
    // Front hangs under Texture and is therefore placed after it: set first, it would move along
    // with its parent.
    if (engine::Node* front = scene->Find("Texture/Front")) {
        front->SetPosition(glm::vec3(0.0f));
        sceneLyaerFront = front;
    }
    distLayer = dist;
    distLayerItem = distItem;
    ground->SetLayerRecursive(LayerConst::GROUND);  // whatever stands under "Ground" is the floor items land on
    groundTrans = ground;
    Fire(BaseEvent(LoadEvent::LOAD_COMPLETE));
}

void Map::OnLoadError(const BaseEvent&) {
    engine::Log::Error("map {}: its template could not be loaded", mapId);
    loader->Destroy();
    loader.reset();
    Fail();
}

void Map::Fail() {
    ClearMap();
    Fire(BaseEvent(LoadEvent::LOAD_ERROR));
}

void Map::ClearMap() {
    if (engine::Node* copy = map.Get()) copy->Destroy();
    map = nullptr;
}
