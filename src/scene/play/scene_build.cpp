// Building a map: its template, the records, every model it can need, the effects, then the items; and its teardown.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "data/item_archive_data.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources/model_resource.h"
#include "framework/audio/audio_manager.h"
#include "framework/camera/camera_manager.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "framework/consts/path_const.h"
#include "framework/effects/game_pool_manager.h"
#include "framework/events/event_names.h"
#include "framework/loading/asset_bundle_manager.h"
#include "framework/loading/resource_loader.h"
#include "items/base_item.h"
#include "items/depth_system.h"
#include "kinds/everyday/elevator/elevator_item.h"
#include "kinds/hospital/ambulance/ambulance_item.h"
#include "scene/play/map.h"
#include "scene/play/placeholder_reader.h"
#include "scene/play/scene.h"
#include "scene/play/storage_box.h"
#include "scene/screens/loading_view.h"
#include "scene/screens/screen_changer.h"

namespace {

namespace Script = ItemScriptTypeConst;

// Builds a map as a chain of load events: a stage binds its handlers, starts its load and returns,
// and the handler starts the next stage. InitMap begins with the map template; the characters'
// parts, the storage box, the models and the effects follow, and InitItems then makes the items
// and sets them in place. needLoadResNum is shared by two stages, counting down the models first
// and the effects after them. A failed load of the characters' parts lets the chain go on, while
// other load errors end in FailBuild, whose buildFailed flag makes later reports count for
// nothing. ClearScene takes the finished map down.
constexpr const char* AMBULANCE_TEMPLATE = "prefabs/map/ambulance";
constexpr const char* AMBULANCE_TEMPLATE_NAME = "ambulance.prefab";
constexpr const char* PREFAB = ".prefab";
// Effects that the item base shows whatever the map holds.
constexpr const char* BASE_EFFECTS[] = {"efc_water_wave", "efc_water_fall", "efc_explode_1", "efc_blink_1"};
// Effect pools: one copy made at once, at most 50 out, idle copies above 1 culled 10 at a time.
constexpr int POOL_PRELOAD = 1;
constexpr int POOL_LIMIT = 50;
constexpr int POOL_CULL_ABOVE = 1;
constexpr int POOL_CULL_PER_PASS = 10;
constexpr float FLOOR_Y = 0.0f;  // where an item found outside the map is put back, before it settles
// The view reaches HALF_HEIGHT to either side of its middle, so the full height is twice that;
// SettleItems takes it as the highest y an item may stand at.
constexpr float MAP_HEIGHT = 2 * CameraManager::HALF_HEIGHT;

bool IsVehicle(const BaseItem* item) {
    return item->ScriptType() == Script::ELEVATOR || item->ScriptType() == Script::AMBULANCE;
}

// Binding and unbinding each make their own handler from the same method and scene, so an UnBind
// must name exactly the method that was bound.
template <auto Method>
EventObjectHandler Handler(Scene* scene) {
    return EventObjectHandler::Of<Method>(scene);
}

}  // namespace

Scene::Scene() : model(SceneModel::Instance()), models(model) {
    for (int i = 0; i < TOUCH_SLOTS; ++i) touchEvtDatas[static_cast<size_t>(i)].fingerId = i;
    cameraMotion.targetCameraX = std::numeric_limits<float>::max();
}

Scene::~Scene() = default;

// May be called again on a scene that already has a map or a drawer, as both are made only when
// absent. InitData runs before the new id and data are stored, so nothing of the last run is
// counted into this one.
void Scene::InitMap(const MapData& data) {
    // A drawer left by a run that ended inside a place belongs to nodes that are gone with that run.
    if (storageBox && !storageBox->Root()) storageBox.reset();
    if (!map) map = std::make_unique<Map>();
    InitData();
    ItemRegistry::SetCurrent(this);
    mapData = data;
    map->mapId = data.id;
    float screenWidth = static_cast<float>(engine::Engine::Get().Config().screenSize.x);
    // The two bounds mark off equal strips at the screen's sides, in screen units. With an
    // EDGE_AREA of 0.1 and a width of 1000, for instance, they would be 100 and 900.
    cameraMoveMinArea = screenWidth * CameraMotion::EDGE_AREA;
    cameraMoveMaxArea = screenWidth * (1.0f - CameraMotion::EDGE_AREA);
    // Bound before Init, so that a report made from inside Init still finds its handlers.
    map->Bind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnMapLoaded>(this));
    map->Bind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    map->Init();
}

// Serves both ends of a run: InitMap calls it before a build and ClearScene after a teardown. It
// empties the item list without destroying any node, so ClearScene has to destroy the items' nodes
// first.
void Scene::InitData() {
    isSBOpen = false;
    sunPercent = 0.0f;
    lampLight = 0.0f;
    needLoadResNum = 0;
    canTouch = false;
    isGameStart = false;
    buildFailed = false;
    clrCameraTouchId = clrStorageBoxTouchId = -1;
    cameraMotion.Stop();
    sbMoveType = StorageBoxMoveType::Static;
    sbCameraMoveType = StorageBoxCameraMoveType::Static;
    models.Clear();
    // Loaders still held here belong to a build that did not finish; they are destroyed before the
    // list lets go of them.
    for (auto& loader : effectLoaders) loader->Destroy();
    effectLoaders.clear();
    if (ambulanceLoader) ambulanceLoader->Destroy();
    ambulanceLoader.reset();
    joinedDrawerRecords.clear();
    DepthManager::Instance().Clear();
    items.clear();
    openLamps.clear();
    model.InitData();
}

void Scene::OnMapLoaded(const BaseEvent&) {
    map->UnBind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnMapLoaded>(this));
    map->UnBind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.Bind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnCharacterResourcesLoaded>(this));
    bundles.Bind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnCharacterResourcesMissing>(this));
    bundles.LoadCharacterResources();
}

void Scene::OnCharacterResourcesMissing(const BaseEvent& evt) {
    // The map and its things can still be played with; only the characters' looks are missing.
    engine::Log::Error("map {}: the characters' parts could not be loaded; the map is built without them", mapData.id);
    OnCharacterResourcesLoaded(evt);
}

void Scene::OnCharacterResourcesLoaded(const BaseEvent&) {
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.UnBind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnCharacterResourcesLoaded>(this));
    bundles.UnBind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnCharacterResourcesMissing>(this));
    // The records must be in the model before OnMapReady, because LoadModel chooses between
    // records and placeholders by what it finds there.
    model.LoadArchiveData(map->mapId);
    // A drawer kept from an earlier map is already loaded, so its load stage is skipped and the
    // build goes straight on.
    if (storageBox) return OnMapReady();
    storageBox = std::make_unique<StorageBox>();
    storageBox->Bind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnStorageBoxLoaded>(this));
    storageBox->Bind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    storageBox->Init();
}

void Scene::OnStorageBoxLoaded(const BaseEvent&) {
    storageBox->UnBind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnStorageBoxLoaded>(this));
    storageBox->UnBind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    OnMapReady();
}

// Reached with both the map and the storage box loaded, whichever way the drawer came. The depth
// layers are set up from their nodes here, before any item can be sorted into them.
void Scene::OnMapReady() {
    CameraManager& camera = CameraManager::Instance();
    camera.SetBorder(map->sceneLayerBorder);
    camera.ResetPosition();
    DepthManager::Instance().Init(map->sceneLayer.Get(), map->distLayer.Get(), storageBox->Root());
    storageBox->screenHalfWidth = camera.WSize();
    LoadModel();
}

// What the reader finds is queued through the callback in the same model list that saved records
// use, so one load stage serves both sources.
PlaceholderReader Scene::Reader() {
    return PlaceholderReader(model, map->mapId, [this](const std::shared_ptr<ItemData>& config, const std::string& id) {
        models.AddModelLoader(config, id);
    });
}

// Each layer has two sources. Where records exist, they decide what is built and the template's
// placeholders are thrown away; where none exist, the placeholders are read instead. The drawer is
// judged by its own flag, so a map seen for the first time can still open with a drawer that was
// saved.
void Scene::LoadModel() {
    auto queueAll = [this](const ArchiveList& list) {
        for (const auto& record : list) models.AddModelLoader(record->itemData, record->itemData->id);
    };
    // Takes the last child until none is left. The loop ends only because DestroyImmediate removes
    // the child at once; a deferred destroy would leave ChildCount unchanged.
    auto destroyPlaceholders = [](engine::Node* root) {
        while (root && root->ChildCount() > 0) root->Child(root->ChildCount() - 1)->DestroyImmediate();
    };
    PlaceholderReader reader = Reader();

    if (!model.itemArchiveData->empty()) {
        destroyPlaceholders(map->sceneLayerItem.Get());
        destroyPlaceholders(map->distLayerItem.Get());
        queueAll(*model.itemArchiveData);
    } else {
        reader.AddItemModelLoader(map->sceneLayerItem.Get(), GameConst::LAYER_SCENE);
        reader.AddItemModelLoader(map->distLayerItem.Get(), GameConst::LAYER_DIST);
    }
    if (model.isSBArchiveExist) {
        destroyPlaceholders(storageBox->ItemRoot());
        queueAll(model.storageboxData);
    } else {
        reader.AddItemModelLoader(storageBox->ItemRoot(), GameConst::LAYER_STORAGE_BOX);
    }

    // Looked up after the reader has had its turn, so that a first visit is treated like a later
    // one.
    vehicles = MapVehicles::Of(*model.itemArchiveData);
    joinedDrawerRecords = JoinDrawerRecords(model, map->mapId, vehicles);
    if (vehicles.elevator) queueAll(model.elevatorData);
    if (vehicles.ambulance) {
        // The template load takes over from here and calls StartLoadResources itself when done, so
        // this path must return without calling it too.
        if (model.ambulanceData.empty()) return LoadAmbulanceTemplate();
        queueAll(model.ambulanceData);
    }
    StartLoadResources();
}

void Scene::LoadAmbulanceTemplate() {
    auto pending = ResourceLoader::Create(AMBULANCE_TEMPLATE, AMBULANCE_TEMPLATE_NAME);
    ambulanceLoader = pending;  // the local keeps it whole while it reports from inside Load
    pending->Bind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnAmbulanceTemplateLoaded>(this));
    pending->Bind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    pending->Load();
}

void Scene::OnAmbulanceTemplateLoaded(const BaseEvent&) {
    auto ambulance = ambulanceLoader->ResourceAs<engine::ModelResource>();
    ambulanceLoader->Destroy();
    ambulanceLoader.reset();
    if (!ambulance) return FailBuild();
    // The copy is made only to read its placeholders, hence no parent, and it is destroyed before
    // the models start to load.
    engine::Node* copy = ambulance->Instantiate(nullptr);
    // The ambulance is stocked once a run: riders that left it, or wait in another map, are not made again.
    std::set<std::string> stock;
    // The placeholders' names form the stock list; if even one of them has a record already, none
    // of the stock is read again.
    for (const engine::Node* placeholder : copy->Children()) stock.insert(placeholder->Name());
    if (!AnyRecordOf(model, stock)) Reader().AddItemModelLoader(copy, GameConst::LAYER_AMBULANCE);
    copy->DestroyImmediate();
    StartLoadResources();
}

void Scene::StartLoadResources() {
    auto loaders = models.Loaders();  // a copy: a load may report, and even fail the build, from inside Load
    // The full count is set before the first Load. Counting up as loads start would let a model
    // that reports at once bring the count to zero while others still wait.
    needLoadResNum = static_cast<int>(loaders.size());
    // With no model to wait for, no event would ever come, so the next stage is called directly.
    if (needLoadResNum == 0) return LoadResources();
    for (auto& [name, loader] : loaders) {
        loader->Bind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnModelLoaded>(this));
        loader->Bind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    }
    for (auto& [name, loader] : loaders) {
        if (buildFailed) return;
        loader->Load();
    }
}

void Scene::OnModelLoaded(const BaseEvent&) {
    // After a failure the count is left alone. Otherwise only the last report passes: with three
    // models the count goes 2, 1, 0, and the third goes on to the effects.
    if (buildFailed || --needLoadResNum > 0) return;
    models.ForgetIds();
    LoadResources();
}

void Scene::LoadResources() {
    // These also keep the effect list from being empty, and this stage needs at least one report,
    // since OnEffectLoaded is what finishes the build.
    for (const char* effect : BASE_EFFECTS) models.AddEffect(std::string(PathConst::EFFECT) + effect);
    const std::vector<std::string>& effects = models.Effects();
    needLoadResNum = static_cast<int>(effects.size());
    for (const std::string& path : effects) {
        // The asset name is the path's last part plus the ending: a path "a/b/efc_blink_1" gives
        // "efc_blink_1.prefab". Without a slash, rfind returns npos, npos + 1 wraps to 0 and the
        // whole path is used.
        auto loader = ResourceLoader::Create(path, path.substr(path.rfind('/') + 1) + PREFAB, true);
        loader->Bind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnEffectLoaded>(this));
        loader->Bind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
        effectLoaders.push_back(loader);
    }
    auto loaders = effectLoaders;  // a copy: a load may report from inside Load
    for (auto& loader : loaders) {
        if (buildFailed) return;
        loader->Load();
    }
}

void Scene::OnEffectLoaded(const BaseEvent& evt) {
    auto* loader = dynamic_cast<ResourceLoader*>(evt.sender);
    if (buildFailed || !loader) return;
    auto effect = loader->ResourceAs<engine::ModelResource>();
    if (!effect) return FailBuild();
    GamePoolManager::Instance().InitPrefabPool(loader->Path(), effect, POOL_PRELOAD, POOL_LIMIT, POOL_CULL_ABOVE,
                                               POOL_CULL_PER_PASS);
    loader->Destroy();
    // Items are built only once the last pool is ready, so an item may show an effect while it is
    // being set up.
    if (--needLoadResNum > 0) return;
    effectLoaders.clear();
    // Set before InitItems, because LandRiders may move the camera on to a vehicle and that choice
    // must stand.
    CameraManager::Instance().SetPositionX(model.cameraX);
    InitItems();
    AssetBundleManager::Instance().ClearAssets(false);
    if (LoadingView* curtain = clr ? clr->GetLoadingView() : nullptr) curtain->isClosing = true;
    // Comes last, since LateTick does nothing until this flag is set and would otherwise move a
    // half-built scene.
    isGameStart = true;
}

void Scene::OnLoadError(const BaseEvent& evt) {
    auto* loader = dynamic_cast<ResourceLoader*>(evt.sender);
    // A sender that is no ResourceLoader, such as the map or the drawer, is logged by its name
    // instead of a path.
    engine::Log::Error("map {}: {} could not be loaded; the town map opens instead", mapData.id,
                       loader ? loader->Path() : std::string(evt.sender ? evt.sender->Name() : "a resource"));
    FailBuild();
}

void Scene::FailBuild() {
    // Several loads can fail in one build; only the first leads to a change of scene.
    if (buildFailed) return;
    buildFailed = true;
    UnbindBuildEvents();
    // Records joined for this build are handed back before the screen changes, and the list is
    // then cleared so they cannot be returned twice.
    ReturnDrawerRecords(model, joinedDrawerRecords);
    joinedDrawerRecords.clear();
    if (clr) clr->ChangeScene(SceneType::MAP_VIEW);
}

void Scene::UnbindBuildEvents() {
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.UnBind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnCharacterResourcesLoaded>(this));
    bundles.UnBind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnCharacterResourcesMissing>(this));
    if (map) {
        map->UnBind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnMapLoaded>(this));
        map->UnBind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    }
    if (storageBox) {
        storageBox->UnBind(LoadEvent::LOAD_COMPLETE, Handler<&Scene::OnStorageBoxLoaded>(this));
        storageBox->UnBind(LoadEvent::LOAD_ERROR, Handler<&Scene::OnLoadError>(this));
    }
}

// The order of the steps matters. Children are attached first, because SettleItems passes over
// items that have a parent; riders land after their vehicle has settled; the layers are sorted
// last, when every item is in its place.
void Scene::InitItems() {
    bool builtElevator = false, builtAmbulance = false;
    auto build = [&](const ArchiveList& records) {
        // Walks a copy, so the loop holds even if the source list changes while an item is set up.
        ArchiveList snapshot = records;
        for (const auto& record : snapshot) {
            if (BaseItem* item = InitItem(record, false)) {
                builtElevator |= item->ScriptType() == Script::ELEVATOR;
                builtAmbulance |= item->ScriptType() == Script::AMBULANCE;
            }
        }
    };
    build(*model.itemArchiveData);
    build(model.storageboxData);
    // Asks whether the vehicle was really made, not just recorded: if its model is missing,
    // InitItem returns null and its riders are left unbuilt.
    if (builtElevator) build(model.elevatorData);
    if (builtAmbulance) build(model.ambulanceData);

    AttachChildNode();
    SettleItems();
    // Needs the items to exist, as ResetLight looks among them for a lamp to decide how the map is
    // lit.
    ChangeSunLight(1.0f);
    LandRiders();
    storageBox->InitStorageBoxItems();
    DepthManager& depth = DepthManager::Instance();
    depth.SortSceneLayer(true);
    depth.SortDistLayer(true);
    depth.SortStorageBoxLayer(true);
}

void Scene::AttachChildNode() {
    static constexpr DepthType DEPTHS[] = {DepthType::Front, DepthType::Ahead, DepthType::Behind, DepthType::Back};
    for (BaseItem* parent : items.Snapshot()) {
        const ItemArchiveData& record = parent->Archive();
        const std::optional<std::vector<ChildNodeData>>* lists[] = {&record.frontNodes, &record.aheadNodes,
                                                                    &record.behindNodes, &record.backNodes};
        for (size_t depth = 0; depth < std::size(DEPTHS); ++depth) {
            // An absent list and an empty one both mean no links at this depth.
            if (!*lists[depth]) continue;
            std::vector<ChildNodeData> links = **lists[depth];  // attaching rewrites the parent's lists
            for (const ChildNodeData& link : links) {
                BaseItem* child = GetItem(link.index);
                if (!child) {
                    // A vehicle's riders are the shared list's, landed below; one that got off in another place
                    // leaves a link behind in this place's copy of the vehicle.
                    if (!IsVehicle(parent)) engine::Log::Warning("{}物件的子节点丢失：{}", parent->Id(), link.index);
                    continue;
                }
                // A link counts only while both records agree on layer and map; a child that has
                // since moved elsewhere stays where its own record puts it.
                if (child->Archive().layer != record.layer || child->Archive().mapId != record.mapId) continue;
                parent->AttachItem(child, DEPTHS[depth], static_cast<BaseItem::AttachType>(link.attachType), true);
            }
        }
    }
}

void Scene::SettleItems() {
    float border = map->sceneLayerBorder;
    for (BaseItem* item : items.Snapshot()) {
        ItemArchiveData& record = item->Archive();
        if (item->ParentItem() || record.mapId != map->mapId) continue;
        glm::vec3 at = item->GetNode()->Position();
        // Written as a negated test so that a NaN coordinate, which fails every comparison, counts
        // as outside.
        bool outside = !(at.x >= 0.0f && at.x <= border && at.y >= 0.0f && at.y <= MAP_HEIGHT);
        if (item->itemData()->canDrag && outside) {
            engine::Log::Warning("{} {} stood outside the map and is put back on its floor", item->Index(), item->Id());
            // With a border of 20, an x of -3 becomes 0, 25 becomes 20, and a NaN or infinite x
            // becomes 10. An x that was in range is kept when only y was off.
            float x = std::isfinite(at.x) ? std::clamp(at.x, 0.0f, border) : border / 2;
            item->SetPosition(x, FLOOR_Y);
            item->SetArchiveDataPosition(glm::vec2(x, FLOOR_Y));
            item->DropDown(glm::vec2(x, FLOOR_Y), true);
        } else if (model.isEmptyScene && item->itemData()->placeType != 0) {
            // Both coordinates at zero count as no saved place; one that is not zero is enough to
            // use the pair.
            if (item->ScriptType() == Script::CHARACTER && (record.mapX != 0.0f || record.mapY != 0.0f))
                item->SetPosition(record.mapX, record.mapY);
            item->PutBackPlatform();
        }
    }
    // A second pass, so that states are reset only when all items have been put in place.
    for (BaseItem* item : items.Snapshot()) item->ResetState();
}

void Scene::LandRiders() {
    BaseItem* elevator = GetItemByScriptType(Script::ELEVATOR);
    BaseItem* ambulance = GetItemByScriptType(Script::AMBULANCE);
    if (!elevator && !ambulance) return;
    for (BaseItem* item : items.Snapshot()) {
        if (item->ParentItem()) continue;
        int mapId = item->Archive().mapId;
        // A rider is known by its record's map id, which names the vehicle instead of this map;
        // SettleItems skipped it for that same reason.
        BaseItem* vehicle = mapId == GameConst::MAP_ELEVATOR    ? elevator
                            : mapId == GameConst::MAP_AMBULANCE ? ambulance
                                                                : nullptr;
        if (!vehicle) continue;
        vehicle->AttachItem(item, DepthType::Behind, BaseItem::AttachType::Place, false);
        // Set after attaching, because the saved local position is relative to the vehicle.
        item->SetLocalPosition(item->Archive().localX, item->Archive().localY);
    }
    storageBox->UpdateStorageBoxItemPosition(true);

    // The new map opens on the vehicle that brought the riders. A map with either vehicle takes up both flags, so
    // that one left by a ride into a map without its vehicle does not greet a later, ordinary visit.
    CameraManager& camera = CameraManager::Instance();
    if (model.isElevatorTransfer) {
        if (elevator) {
            camera.SetPositionX(elevator->GetNode()->Position().x);
            if (auto* cabin = dynamic_cast<ElevatorItem*>(elevator)) cabin->SetState(ElevatorItem::State::Open);
        }
        model.isElevatorTransfer = false;
    }
    if (model.isAmbulanceTransfer) {
        if (ambulance) {
            camera.SetPositionX(ambulance->GetNode()->Position().x);
            if (auto* vehicle = dynamic_cast<AmbulanceItem*>(ambulance)) vehicle->MoveToPoint0();
        }
        model.isAmbulanceTransfer = false;
    }
}

// Touches are released while the items they may hold still exist. The nodes go before the list,
// and the map and drawer before InitData resets the rest; the registry is given up last.
void Scene::ClearScene() {
    ReleaseAllTouch();
    AudioManager::Instance().Clear();
    for (BaseItem* item : items.Snapshot()) item->GetNode()->Destroy();
    items.clear();
    if (map) map->ClearMap();
    map.reset();
    if (storageBox) storageBox->Clear();
    storageBox.reset();
    InitData();
    GamePoolManager::Instance().ClearPerfabPool();
    ItemRegistry::SetCurrent(nullptr);
}
