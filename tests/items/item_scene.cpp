/*
 * Builds a small scene inside the headless game, feeds it touches and frames, and answers as the
 * item registry while a test runs. The constructor makes the floor and registers the fixture with
 * the depth manager, the registry and the event system; the destructor takes these links back.
 * Build or Copy makes an item's nodes, and Start then gives it a record, an index and its place in
 * the list that the lookups search. RemoveItem takes it out of that list again.
 */
#include "item_scene.h"

#include "data/archive_object.h"
#include "engine/log.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "engine/time.h"
#include "framework/consts/attribute_name.h"
#include "framework/events/event_names.h"
#include "framework/events/global_event_system.h"
#include "support/headless_game.h"

namespace {}  // namespace

// The app comes first because the engine reference is taken from it. The order of the members in
// the class decides this, not the order written here.
ItemScene::ItemScene()
    : app(test_support::HeadlessGame()),
      engine(app.Engine()),
      physics(engine::PhysicsWorld::Current()),
      sceneRoot(engine::Node::Create("SceneItems")) {
    engine::Node* ground = engine::Node::Create("Floor_LR");
    ground->SetLayer(LayerConst::GROUND);
    // The collider is 1.0 high about its centre, so a centre at -0.5 puts the top of the floor at
    // y 0. Its width of 40 makes it run from x -20 to 20.
    ground->SetPosition(glm::vec2(0.0f, -0.5f));
    floor = ground->AddComponent<engine::Collider>(glm::vec2(0.0f), glm::vec2(FLOOR_WIDTH, 1.0f));
    DepthManager::Instance().Init(sceneRoot, nullptr, nullptr);
    ItemRegistry::SetCurrent(this);
    GlobalEventSystem::Bind(GameEvent::REMOVE_ITEM, EventObjectHandler::Of<&ItemScene::OnRemoveItemEvent>(this));
}

// Runs before the members are destroyed, so the shared managers drop their pointers to this scene
// while the app still exists. UnBind needs the same event and handler pair as Bind.
ItemScene::~ItemScene() {
    GlobalEventSystem::UnBind(GameEvent::REMOVE_ITEM, EventObjectHandler::Of<&ItemScene::OnRemoveItemEvent>(this));
    ItemRegistry::SetCurrent(nullptr);
    DepthManager::Instance().Init(nullptr, nullptr, nullptr);
}

// The edit runs last and can therefore override each default set here, such as place type 1, which
// lets platforms take the item.
std::shared_ptr<ItemData> ItemScene::Config(const std::string& id, std::function<void(ItemData&)> edit) {
    auto config = std::make_shared<ItemData>();
    config->id = id;
    config->model = id;
    config->placeType = 1;
    if (edit) edit(*config);
    return config;
}

// Place type 0 keeps the shelf itself from being placed on another platform, while the 0 in its
// list accepts items of other place types.
std::shared_ptr<ItemData> ItemScene::ShelfConfig(const std::string& id) {
    return Config(id, [](ItemData& c) {
        c.canDrag = false;
        c.placeType = 0;
        c.canPlaceTypes = std::vector<int32_t>{0};
        c.placeSortType = static_cast<int>(DepthType::Ahead);
    });
}

engine::Node* ItemScene::Build(const std::string& name, glm::vec2 at, glm::vec2 size) {
    engine::Node* own = engine::Node::Create(name, sceneRoot);
    own->SetPosition(at);
    engine::Node* model = engine::Node::Create("Model", own);
    // Raised by half its height so that the node's origin is the item's foot: a height of 0.5
    // gives a centre at 0.25 and a collider from 0 to 0.5.
    model->AddComponent<engine::Collider>(glm::vec2(0.0f, size.y / 2), size);
    return own;
}

engine::Node* ItemScene::Copy(const std::string& path, glm::vec2 at) {
    auto model = engine::Resources::Get().Load<engine::ModelResource>(path);
    EXPECT_TRUE(model) << path;
    // EXPECT_TRUE records the failure but does not end the function, so a failed load has to leave
    // here.
    if (!model) return nullptr;
    engine::Node* own = model->Instantiate(sceneRoot);
    own->SetPosition(at);
    return own;
}

// Has to run before the item is initialised, as MakeShelf does. With top 1.8 the check area covers
// 1.8 to 3.3 and the surface 1.7 to 1.8, its upper edge level with the area's lower one.
void ItemScene::AddPlatform(engine::Node* model, float width, float top) {
    constexpr float AREA_HEIGHT = 1.5f, SURFACE_THICKNESS = 0.1f;
    engine::Node* area = engine::Node::Create("Platform", model);
    area->SetLocalPosition(glm::vec2(0.0f, top));
    area->AddComponent<engine::Collider>(glm::vec2(0.0f, AREA_HEIGHT / 2), glm::vec2(width, AREA_HEIGHT));
    engine::Node* surface = engine::Node::Create("Surface", area);
    surface->SetLocalPosition(glm::vec2(0.0f, -SURFACE_THICKNESS / 2));
    surface->AddComponent<engine::Collider>(glm::vec2(0.0f), glm::vec2(width, SURFACE_THICKNESS));
}

engine::Node* ItemScene::AddAnchor(BaseItem* item, const std::string& name, glm::vec2 local) {
    engine::Node* parent = item->Model();
    std::string leaf = name;
    // Splits at the last slash: "Platform/Point" puts "Point" under the existing node "Platform".
    // A name without a slash goes directly under the model.
    if (auto slash = name.rfind('/'); slash != std::string::npos) {
        parent = parent->Find(name.substr(0, slash));
        leaf = name.substr(slash + 1);
    }
    engine::Node* anchor = engine::Node::Create(leaf, parent);
    anchor->SetLocalPosition(local);
    return anchor;
}

void ItemScene::Start(BaseItem* item, std::shared_ptr<ItemData> config, glm::vec2 at) {
    Start(item, ItemArchiveData::CreateBasicData(config, 0, at.x, at.y));
}

void ItemScene::Start(BaseItem* item, std::shared_ptr<ItemArchiveData> record) {
    // Replaces whatever index the record brought along, so an item restored from a stored record
    // gets a new one too. It is set before Init, which receives the finished record.
    record->index = nextIndex++;
    record->mapId = MAP_ID;
    item->Init(record);
    items.Add(item);
    DepthManager::Instance().AddToSceneLayer(item->Depth(), DepthType::Behind);
    DepthManager::Instance().SortSceneLayer(true);
}

void ItemScene::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(FRAME);
}

// Presses at the item's own position, lets two frames pass so that the touch is taken up, then
// moves in one step and waits a second. The finger stays down; the returned touch is what the
// caller needs to release it.
TouchEventData ItemScene::Carry(BaseItem* item, glm::vec2 to) {
    TouchEventData touch{Where(item), false};
    item->TouchDown(touch);
    Frames(2);
    touch.curPos = to;
    item->TouchMove(touch);
    Seconds(1.0f);
    return touch;
}

void ItemScene::Drop(BaseItem* item, glm::vec2 to) {
    TouchEventData touch = Carry(item, to);
    item->TouchUp(touch);
    Seconds(2.0f);
}

// Compares the pointer with the listed items and never follows it, so it may be asked about an
// item that has already been destroyed.
bool ItemScene::IsLive(const BaseItem* item) const {
    for (BaseItem* live : items.Snapshot())
        if (live == item) return !live->GetNode()->IsDestroyQueued();
    return false;
}

BaseItem* ItemScene::GetItem(uint32_t index) {
    for (BaseItem* item : items.Snapshot())
        if (item->Index() == index) return item;
    return nullptr;
}

// When several items share an id, the first match in the list is returned.
BaseItem* ItemScene::GetItemById(const std::string& itemId) {
    for (BaseItem* item : items.Snapshot())
        if (item->Id() == itemId) return item;
    return nullptr;
}

BaseItem* ItemScene::GetItemByIdAndLayer(const std::string& itemId, int layer) {
    for (BaseItem* item : items.Snapshot())
        if (item->Id() == itemId && item->itemData()->layer == layer) return item;
    return nullptr;
}

BaseItem* ItemScene::GetItemByScriptType(int type) {
    for (BaseItem* item : items.Snapshot())
        if (item->ScriptType() == type) return item;
    return nullptr;
}

std::vector<BaseItem*> ItemScene::GetItemsByScriptType(int type) {
    std::vector<BaseItem*> found;
    for (BaseItem* item : items.Snapshot())
        if (item->ScriptType() == type) found.push_back(item);
    return found;
}

std::vector<BaseItem*> ItemScene::GetItemByType(int type) {
    std::vector<BaseItem*> found;
    for (BaseItem* item : items.Snapshot())
        if (item->itemData()->type == type) found.push_back(item);
    return found;
}

// Makes only what the test has put into `known`, with the default size of Make, and ignores the
// layer. An id that is not there gives null.
BaseItem* ItemScene::CreateItem(const std::string& itemId, glm::vec2 position, int) {
    for (const auto& config : known)
        if (config->id == itemId) return Make(config, position);
    return nullptr;
}

bool ItemScene::RemoveItem(BaseItem* item, bool removeRelationship) {
    if (!item) return false;
    // Children go before their parent, and their own children before them. Without the flag they
    // are left alone.
    if (removeRelationship)
        for (BaseItem* child : item->ChildItems()) RemoveItem(child, true);
    // Off the list first, so that lookups no longer find the item while it is being destroyed.
    items.Remove(item);
    item->DestroySelf();
    return true;
}

// An unknown index becomes null in GetItem, which RemoveItem answers with false.
bool ItemScene::RemoveItemByIndex(uint32_t index, bool removeRelationship) {
    return RemoveItem(GetItem(index), removeRelationship);
}

void ItemScene::AttachItemToLayer(BaseItem* item, int layer) {
    item->SetLayer(layer, MAP_ID);
    SetItemParent(item);
}

// Moves the node back under the scene root and its depth entry into the scene layer; the two have
// to change together.
void ItemScene::SetItemParent(BaseItem* item) {
    item->GetNode()->SetParent(sceneRoot);
    DepthManager::Instance().AddToSceneLayer(item->Depth(), DepthType::Behind);
}

void ItemScene::OnRemoveItemEvent(const BaseEvent& evt) {
    // An event that does not carry a uint32_t is ignored.
    if (const uint32_t* index = evt.Parameter<uint32_t>()) RemoveItemByIndex(*index, true);
}

// The log is emptied whether or not the text is found, so a second check sees only what was logged
// after the first.
bool ItemScene::Logged(const std::string& text) {
    for (const auto& problem : engine::Log::TakeProblems())
        if (problem.message.find(text) != std::string::npos) return true;
    return false;
}

bool ItemScene::LoggedQuietly(const std::string& text) {
    for (const auto& problem : engine::Log::TakeProblems())
        if (problem.silenced && problem.message.find(text) != std::string::npos) return true;
    return false;
}

// Reads the state from a freshly packed record, so a test sees what would be saved.
int ItemScene::PackedState(BaseItem* item) {
    ArchiveObject packed;
    item->PackData(packed);
    return packed.GetInt(AttributeName::STATE);
}
