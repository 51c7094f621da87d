#include "app/game_app.h"

#include "engine/audio/audio_device.h"
#include "engine/http/http.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/clocks.h"
#include "engine/platform/process_clock.h"
#include "engine/platform/screen_settings.h"
#include "engine/render/effect_reader.h"
#include "engine/render/graphics.h"
#include "engine/resources/model_resource.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_graphics_painter.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_template.h"
#include "engine/window_input.h"
#include "framework/client/client.h"
#include "framework/game_scene.h"
#include "host/start_scene.h"
#include "scene/controller/game_startup.h"
#include "scene/controller/scene_controller.h"
#include "scene/screens/loading_view.h"
#include "scene/screens/main_view.h"

namespace {

/// Advances the web requests and the sound clock once a frame, without waiting for either.
class PlatformService : public engine::Service {
public:
    void BeginFrame() override {
        engine::Http::Poll();
        engine::AudioDevice::Advance(engine::Engine::Get().DeltaTime());
    }
};

constexpr int MINIMISED_WAIT_MS = 100;  // while nobody can see the game it sleeps between frames
// The first screens of every start: the start notice and the curtain in front of the title.
constexpr const char* FIRST_SCREENS[] = {StartScene::NOTICE_PATH, LoadingView::PATH};
// How the game's drawing devices blend; on one that differs, the first screens are decoded a second time.
constexpr bool USUAL_ALPHA_PREMULTIPLIED = true;
constexpr const char* FONT_FOLDER = "fonts";   // below the resources, as the bake leaves them
constexpr const char* ICON_FILE = "icon.png";  // likewise

/// The first screen that the game draws is the curtain in front of the title, then the title.
bool FirstScreenShown() {
    Client* client = Client::Instance();
    auto* controller = client ? dynamic_cast<SceneController*>(client->SceneController()) : nullptr;
    if (!controller) return false;
    const BaseView* curtain = controller->GetLoadingView();
    const BaseView* title = controller->GetMainView();
    return (curtain && curtain->IsInitComplete()) || (title && title->IsOpen());
}

}  // namespace

GameApp::GameApp(GameOptions gameOptions) : options(std::move(gameOptions)) {
    // The first screens' pages decode while the window and its drawing device come up.
    if (options.startGame)
        for (const char* first : FIRST_SCREENS)
            engine::PrefetchModelPages(options.engine.resourcesFolder + "/" + first + ".json",
                                       USUAL_ALPHA_PREMULTIPLIED);
    engine::AudioDevice::Start(options.window ? engine::AudioOutput::Speakers : engine::AudioOutput::Silent);
    engine = std::make_unique<engine::Engine>(options.engine);
    engine::PhysicsWorld::Install(*engine);
    engine::DisplaySettings settings;
    settings.logicalSize = options.engine.screenSize;
    settings.headless = !options.window;
    settings.fontFolder = options.engine.resourcesFolder + "/" + FONT_FOLDER;
    settings.iconFile = options.engine.resourcesFolder + "/" + ICON_FILE;
    if (auto created = engine::Graphics::Create(settings))
        graphics = engine->AddService(std::move(created));
    else
        engine::Log::Error("the game runs without drawing: no display could be opened");
    auto* resources = engine->AddService(std::make_unique<engine::Resources>(options.engine.resourcesFolder));
    if (graphics) engine::RegisterModelReader(*resources, graphics->GetDisplay());
    engine::RegisterEffectReader(*resources);
    engine::RegisterCanvasTemplates();
    auto* ui = engine->AddService(std::make_unique<engine::UISystem>());
    if (graphics) ui->SetPainter(std::make_unique<engine::UIGraphicsPainter>(*graphics));
    engine->AddService(std::make_unique<PlatformService>());
    engine->SetDrawing(options.window);
    if (!options.startGame) return;
    GameScene::Register(*engine, GameStartup);
    StartScene::Register(*engine);
    engine->LoadScene(StartScene::NAME);
}

GameApp::~GameApp() {
    engine.reset();
    engine::AudioDevice::Stop();
}

void GameApp::Frame(double seconds) {
    engine->Frame(seconds);
    // The time to the first real picture is a figure of ./dev bench, read from this line.
    if (!firstPictureNoted && graphics && engine->Drawing() && FirstScreenShown()) {
        firstPictureNoted = true;
        engine::Log::Info("first drawn picture after {:.1f} ms", engine::MillisecondsSinceProcessStart());
    }
}

int GameApp::RunWindowLoop() {
    engine::RealFrameClock clock;
    engine::ScreenSleep sleep;
    engine::WindowState window;
    while (!engine->QuitRequested()) {
        if (graphics) engine::PumpWindowEvents(*engine, graphics->GetDisplay(), window);
        if (!window.open) break;
        if (window.hidden) engine::WaitForWindowEvents(MINIMISED_WAIT_MS);
        // Nobody sees a minimised window, so it is not drawn: the game costs next to nothing while it waits.
        engine->SetDrawing(options.window && !window.hidden);
        double seconds = clock.Tick();
        sleep.Update(seconds, !engine->Touches().empty());
        Frame(seconds);
    }
    // Closing is a loss of focus first, so that the town is saved; one more frame lets it finish.
    engine->SetFocus(false);
    engine->Frame(0.0);
    return 0;
}

glm::vec2 GameApp::WorldToScreen(glm::vec2 world) const {
    glm::vec2 size = glm::vec2(options.engine.screenSize);
    if (!graphics) return world;
    glm::vec2 screen = graphics->GetDisplay().View(graphics->camera).WorldToScreen(world);
    return {screen.x, size.y - screen.y};
}

glm::vec2 GameApp::ScreenToWorld(glm::vec2 screen) const {
    glm::vec2 size = glm::vec2(options.engine.screenSize);
    if (!graphics) return screen;
    return graphics->GetDisplay().View(graphics->camera).ScreenToWorld({screen.x, size.y - screen.y});
}

engine::Image GameApp::Shot() {
    if (!graphics) return {};
    // The canvas is drawn into the picture's overlay just before the world, as in a frame.
    if (auto* ui = engine::UISystem::Get()) ui->Draw();
    return graphics->Picture();
}
