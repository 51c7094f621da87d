/*
 * Runs the real play scene in a headless engine on resources that the tests describe in code. Each
 * resource is a builder function kept under its path, plus a small file holding that path; the
 * engine finds the file, and the reader follows it back to the builder. Configurations and
 * templates come first, then StartGame, which rescans the folder and builds the game, then Enter,
 * which waits for the map. After that, frames run only when a test asks for them. Scene, town and
 * builders outlive a single fixture, so the constructor and destructor reset them.
 */
#include "play_fixture.h"

#include <unistd.h>

#include <fstream>

#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_system.h"
#include "framework/camera/camera_manager.h"
#include "framework/client/client.h"
#include "framework/consts/layer_const.h"
#include "framework/events/event_names.h"
#include "framework/game_scene.h"
#include "items/base_item.h"
#include "scene/play/scene.h"

namespace {

// Ties the files written by Resource to the reader registered in the constructor; both must use
// the same ending.
constexpr const char* ENDING = ".node";
constexpr const char* EFFECTS[] = {"efc_water_wave", "efc_water_fall", "efc_explode_1", "efc_blink_1"};

/// Parses at once, so that start-up goes straight on to the controller.
struct InstantConfig : EventObject {
    void Init() override { Fire(BaseEvent(GameEvent::PARSE_CONFIG, std::vector<EventValue>{true, 2, 2})); }
};

/// Drives the play scene each frame as the screen controller does, and keeps the drawer beside the camera.
struct PlayController : ClientController {
    PlayController() {
        // The handler holds `this` and the camera manager outlives the controller, so the
        // destructor has to unbind exactly what is bound here, or a later camera move would call
        // into a dead object.
        CameraManager::Instance().Bind(GameEvent::CAMERA_POS_CHANGED,
                                       EventObjectHandler::Of<&PlayController::OnCameraMoved>(this));
    }
    ~PlayController() override {
        CameraManager::Instance().UnBind(GameEvent::CAMERA_POS_CHANGED,
                                         EventObjectHandler::Of<&PlayController::OnCameraMoved>(this));
    }
    void OnCameraMoved(const BaseEvent&) { Scene::Get().OnCameraChange(CameraManager::Instance().GetPosition().x); }
    void Tick() override { Scene::Get().Tick(); }
    void LateTick() override { Scene::Get().LateTick(); }
    void ReleaseAllTouch() override { Scene::Get().ReleaseAllTouch(); }
    void SaveSceneArchive() override { Scene::Get().SaveMapArchive(); }
};

// Lives for the whole program because StartGame hands out a reference to it, which must stay valid
// after that call returns.
InstantConfig instantConfig;

// The offset is the centre of the box, not a corner: a box that stands on its node's origin needs
// half its height as offset.
engine::Collider* Box(engine::Node& node, glm::vec2 offset, glm::vec2 size, int layer) {
    node.SetLayer(layer);
    return node.AddComponent<engine::Collider>(offset, size);
}

}  // namespace

std::map<std::string, PlayFixture::Builder>& PlayFixture::Builders() {
    static std::map<std::string, Builder> builders;
    return builders;
}

// The process id and the object's address in the folder name keep parallel processes and other
// fixtures apart. The engine gets this folder for its resources and a subfolder for its saves, so
// no test sees another's files.
PlayFixture::PlayFixture()
    : town(SceneModel::Instance()),
      folder(std::filesystem::temp_directory_path() /
             ("mendwell-play-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)))) {
    engine::Log::SetQuiet(true);
    std::filesystem::create_directories(folder / "data");
    engine::EngineConfig settings;
    settings.headless = true;
    settings.dataFolder = (folder / "data").string();
    settings.resourcesFolder = folder.string();
    engine = std::make_unique<engine::Engine>(settings);
    engine::PhysicsWorld::Install(*engine);
    ui = engine->AddService(std::make_unique<engine::UISystem>());
    auto* resources = engine->AddService(std::make_unique<engine::Resources>(folder.string()));
    resources->RegisterReader(ENDING, [](const std::string& file) -> std::shared_ptr<engine::Resource> {
        std::ifstream in(file);
        std::string path;
        std::getline(in, path);
        auto builder = Builders().find(path);
        // A null result makes the load fail like that of a broken file, so a path without a
        // builder ends as a failed load and not as an empty model.
        if (builder == Builders().end()) return nullptr;
        auto model = std::make_shared<engine::ModelResource>();
        // The root is named after the last part of the path: prefabs/model/cup gives a node called
        // cup. The builder runs on a new node each time the file is read.
        model->root = engine::Node::CreateDetached(path.substr(path.rfind('/') + 1));
        builder->second(*model->root);
        return model;
    });

    // The town is shared by all the tests in a process, so records, configurations and transfer
    // flags left by the last one are cleared before anything is described.
    town.ResetArchiveData();
    town.itemConfig.clear();
    town.composeConfig.clear();
    town.isElevatorTransfer = town.isAmbulanceTransfer = false;
    town.mapConfig[MAP_ID - 1].cameraX = FIRST_CAMERA_X;
    Resource("prefabs/model/charactermodel", [](engine::Node&) {});
    // Empty nodes are enough: loading the effects has to succeed, but nothing here looks at them.
    for (const char* effect : EFFECTS) Resource(std::string("assets/effect/") + effect, [](engine::Node&) {});
    // An empty drawer as the default, so a test that does not care about it can still enter a map.
    // A later call with items replaces it, since a path keeps one builder.
    DrawerTemplate();
    engine::Log::TakeProblems();
}

PlayFixture::~PlayFixture() {
    // The scene is cleared while the engine still exists, because its items hold nodes and
    // colliders. The engine goes next, before the builders its reader looks up and the folder it
    // reads from.
    Scene::Get().ClearScene();
    town.ResetArchiveData();
    town.itemConfig.clear();
    engine.reset();
    Builders().clear();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::shared_ptr<ItemData> PlayFixture::Config(const std::string& id, std::function<void(ItemData&)> edit) {
    auto config = std::make_shared<ItemData>();
    config->id = id;
    config->model = id;
    // The edit runs after the defaults, so it can replace the model. The list shares the returned
    // object, so a change made later through either one is seen by both.
    if (edit) edit(*config);
    town.itemConfig.push_back(config);
    return config;
}

void PlayFixture::Resource(const std::string& path, Builder builder) {
    Builders()[path] = std::move(builder);
    std::filesystem::path file = folder / (path + ENDING);
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before any rescan.
    std::ofstream(file) << path << "\n";
}

void PlayFixture::ItemModel(const std::string& name, glm::vec2 size) {
    Resource("prefabs/model/" + name, [size](engine::Node& root) {
        engine::Node* model = engine::Node::Create("Model", &root);
        // The box stands on the root's origin: for a size of 1 by 3 its centre is at y 1.5 and it
        // reaches from 0 to 3. An item's position is therefore the point where it touches the
        // floor.
        Box(*model, {0.0f, size.y / 2}, size, LayerConst::ITEM);
    });
}

void PlayFixture::MapTemplate(Builder place) {
    // `place` is captured by value because the builder runs later, when the map is loaded, long
    // after this call has returned.
    Resource("prefabs/map/map" + std::to_string(MAP_ID), [place](engine::Node& root) {
        engine::Node* scene = engine::Node::Create("SceneLayer", &root);
        engine::Node* items = engine::Node::Create("Item", scene);
        // The border node carries the map's right edge in its x position.
        engine::Node::Create("Border", scene)->SetLocalPosition(glm::vec2(MAP_WIDTH, 0.0f));
        engine::Node::Create("Texture", scene);
        engine::Node* dist = engine::Node::Create("DistLayer", &root);
        engine::Node::Create("Item", dist);
        engine::Node* ground = engine::Node::Create("Ground", &root);
        engine::Node* floor = engine::Node::Create("Floor_LR", ground);
        // The floor is 1 thick with its centre at -0.5, so its top is at y 0 along the full width.
        // The tests rely on this as the height of a resting item.
        Box(*floor, {MAP_WIDTH / 2, -0.5f}, {MAP_WIDTH, 1.0f}, LayerConst::GROUND);
        if (place) place(*items);
    });
}

void PlayFixture::DrawerTemplate(Builder place) {
    Resource("prefabs/map/storagebox", [place](engine::Node& root) {
        // Closed, the drawer lies just past the screen's right edge, where the root stands; open, 2 units of it show.
        engine::Node* floor = engine::Node::Create("Floor", &root);
        Box(*floor, {1.0f, 5.12f}, {2.0f, 10.24f}, LayerConst::STORAGE_BOX);
        engine::Node* anchor = engine::Node::Create("Anchor", floor);
        // Puts the anchor in the centre of the floor's box, which spans 0 to 2 across and 0 to
        // 10.24 up, so item places in the drawer are measured from the middle of the screen's
        // height.
        anchor->SetLocalPosition(glm::vec2(1.0f, 5.12f));
        engine::Node* items = engine::Node::Create("Item", engine::Node::Create("Box", anchor));
        engine::Node* column = engine::Node::Create("Column", &root);
        Box(*column, {1.0f, 5.12f}, {1.8f, 10.24f}, LayerConst::STORAGE_BOX);
        // The column spans 0.1 to 1.9 across, inside the floor's box and on the same layer; the
        // small step keeps the two from lying at equal depth.
        column->SetLocalZ(-0.01);
        engine::Node* button = engine::Node::Create("Open", engine::Node::Create("Btn", &root));
        // The button spans -0.7 to -0.1, left of the root, so it is still on the screen when the
        // drawer is closed.
        Box(*button, {-0.4f, 5.12f}, {0.6f, 0.6f}, LayerConst::STORAGE_BOX_BTN);
        if (place) place(*items);
    });
}

void PlayFixture::StartGame() {
    ClientStartup startup;
    startup.configManager = []() -> EventObject& { return instantConfig; };
    startup.createController = [] { return std::make_unique<PlayController>(); };
    engine::Resources::Get().Rescan();  // takes in the resources described since the engine began
    GameScene::Build(startup);
    engine::Node* canvas = engine::Node::FindInScene(GameScene::CANVAS);
    // The canvas component is added only if the build did not already bring one, so there are
    // never two.
    if (!canvas->GetComponent<engine::UICanvas>()) canvas->AddComponent<engine::UICanvas>();
    Frames(1);
}

::testing::AssertionResult PlayFixture::Enter() {
    Scene::Get().InitMap(town.mapConfig[MAP_ID - 1]);
    // A negative result means the condition never came true. The logged problems go into the
    // failure text, since a load that failed is then named right in the test's output.
    if (RunUntil([] { return Scene::Get().isGameStart; }) < 0) {
        auto failure = ::testing::AssertionFailure() << "the map was never ready:";
        for (const engine::LogRecord& problem : engine::Log::TakeProblems()) failure << "\n  " << problem.message;
        return failure;
    }
    // No screen or curtain exists here to allow touches, so the fixture does it itself.
    Scene::Get().canTouch = true;
    Frames(1);
    return ::testing::AssertionSuccess();
}

void PlayFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(FRAME);
}

// Returns how many frames it ran before the condition held, 0 if it held at once, or -1. The check
// after the loop catches a condition that the very last frame made true, which gives maxFrames.
int PlayFixture::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return i;
        Frames(1);
    }
    return condition() ? maxFrames : -1;
}

glm::vec2 PlayFixture::ToScreen(glm::vec2 world) {
    const CameraManager& camera = CameraManager::Instance();
    glm::vec3 centre = camera.GetPosition();
    glm::vec2 leftBottom{centre.x - camera.WSize(), centre.y - CameraManager::HALF_HEIGHT};
    // Measures from the view's lower left corner and divides by the world size of a pixel. The
    // corner itself gives (0, 0), and y grows upwards as in the world.
    return (world - leftBottom) / camera.PixelWSize();
}

glm::vec2 PlayFixture::ToWorld(glm::vec2 screen) {
    const CameraManager& camera = CameraManager::Instance();
    glm::vec3 centre = camera.GetPosition();
    // The exact inverse of ToScreen as long as the camera stays where it is; once it has moved,
    // the same pixel means another place.
    return glm::vec2(centre.x - camera.WSize(), centre.y - CameraManager::HALF_HEIGHT) + screen * camera.PixelWSize();
}

float PlayFixture::CameraX() {
    return CameraManager::Instance().GetPosition().x;
}

void PlayFixture::Finger(engine::InputEvent::Type type, long long finger, glm::vec2 world) {
    // The world point is turned into pixels with the camera as it is now, and the frame that
    // follows lets the scene handle the input before this returns. While the camera scrolls, a
    // finger held still on the screen needs a new world point at each call.
    engine->PushInput({type, finger, ToScreen(world)});
    Frames(1);
}

BaseItem* PlayFixture::Item(const std::string& id) const {
    return Scene::Get().GetItemById(id);
}
