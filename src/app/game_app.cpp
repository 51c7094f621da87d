#include "app/game_app.h"

#include <SDL.h>

#include "engine/http/curl_network.h"
#include "engine/http/http.h"
#include "engine/log.h"
#include "engine/platform/clocks.h"
#include "engine/platform/screen_settings.h"
#include "engine/render/display.h"
#include "engine/resources/resources.h"
#include "engine/window_input.h"

namespace {

/// Advances the web requests once a frame, without waiting for any.
class HttpService : public engine::Service {
public:
    void BeginFrame() override { engine::Http::Poll(); }
};

constexpr Uint32 MINIMISED_WAIT_MS = 100;  // while nobody can see the game it sleeps between frames

}  // namespace

GameApp::GameApp(GameOptions gameOptions) : options(std::move(gameOptions)) {
    engine = std::make_unique<engine::Engine>(options.engine);
    engine::DisplaySettings settings;
    settings.logicalSize = options.engine.screenSize;
    settings.headless = !options.window;
    display = engine::Display::Open(settings);
    if (!display) engine::Log::Error("the game runs without drawing: no display could be opened");
    engine->AddService(std::make_unique<engine::Resources>(options.engine.resourcesFolder));
    engine->AddService(std::make_unique<HttpService>());
    engine->SetDrawing(options.window);
}

GameApp::~GameApp() {
    engine.reset();
    display.reset();
}

void GameApp::Frame(double seconds) {
    engine->Frame(seconds);
    if (options.window && display) display->Present();
}

int GameApp::RunWindowLoop() {
    engine::RealFrameClock clock;
    engine::ScreenSleep sleep;
    engine::WindowState window;
    while (!engine->QuitRequested()) {
        if (display) engine::PumpWindowEvents(*engine, *display, window);
        if (!window.open) break;
        if (window.hidden) SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);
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
    (void)world;
    return {};
}

glm::vec2 GameApp::ScreenToWorld(glm::vec2 screen) const {
    (void)screen;
    return {};
}

engine::Image GameApp::Shot() {
    if (!display) return {};
    engine->DrawNow();
    return display->ReadFrame();
}
