// Changing screens and moving the camera, through the game's own controller.
#include <algorithm>
#include <chrono>
#include <thread>

#include "app/game_app.h"
#include "framework/camera/camera_manager.h"
#include "framework/client/client.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/running_game.h"
#include "playtest/timing.h"
#include "scene/controller/scene_controller.h"
#include "scene/play/scene.h"
#include "scene/screens/loading_view.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr int START_FRAMES = 600;       // the game reaches its first screen within ten seconds
constexpr int CHANGE_FRAMES = 60 * 60;  // a change that takes longer than a minute has failed

SceneController* Controller(Driver& d) {
    d.RunUntil([] { return Client::Instance() && Client::Instance()->SceneController(); }, START_FRAMES);
    SceneController* controller = RunningController();
    if (!controller) throw CommandError("the game did not start");
    return controller;
}

/// Touches reach the screen: no curtain, and in a place the scene takes them.
bool TakesTouches(SceneController& controller) {
    if (controller.GetLoadingView()) return false;
    int screen = static_cast<int>(controller.CurrentSceneType());
    return screen < 1 || screen > 6 || Scene::Get().canTouch;
}

json SceneCommand(Driver& d, const Args& args) {
    if (args.empty()) throw CommandError("usage: scene N");
    int code = static_cast<int>(ParseNumber(args[0], "screen"));
    if (std::find(std::begin(SCREEN_CODES), std::end(SCREEN_CODES), code) == std::end(SCREEN_CODES))
        throw CommandError("no screen " + args[0] + " (0, 1 to 6, 20)");
    SceneController* controller = Controller(d);
    d.RunUntil([&] { return TakesTouches(*controller); }, START_FRAMES);
    controller->ChangeScene(static_cast<SceneType>(code));
    // The curtain closes at the pace that a player sees, so that what the game prepares meanwhile counts as it would
    // in the window. Then, from the opaque curtain to a screen that is ready, in frames and in the time the machine
    // took.
    auto closed = [&] {
        auto* c = controller->GetLoadingView();
        if (!c || !c->isAppear) return true;
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::FRAME_SECONDS));
        return false;
    };
    if (!d.RunUntil(closed, CHANGE_FRAMES)) throw CommandError("the curtain never closed");
    auto start = Clock::now();
    int frames = 0;
    bool ready = d.RunUntil(
        [&] {
            auto* c = controller->GetLoadingView();
            if (c && !c->isClosing) return ++frames, false;
            return true;
        },
        CHANGE_FRAMES);
    double ms = Ms(Clock::now() - start);
    if (!ready) throw CommandError("the screen never became ready");
    if (!d.RunUntil([&] { return TakesTouches(*controller); }, CHANGE_FRAMES))
        throw CommandError("the screen never took touches");
    int now = static_cast<int>(controller->CurrentSceneType());
    if (now != code) throw CommandError("the game went to screen " + std::to_string(now) + " instead");
    return {{"load_frames", frames}, {"load_ms", ms}};
}

json CameraCommand(Driver& d, const Args& args) {
    if (args.empty()) throw CommandError("usage: camera X");
    float x = static_cast<float>(ParseNumber(args[0], "x"));
    Controller(d);
    CameraManager::Instance().SetPositionX(x);
    d.Frames(1);
    return {{"camera", CameraManager::Instance().GetPosition().x}};
}

}  // namespace

void RegisterScreenCommands() {
    Driver::Register("scene", SceneCommand);
    Driver::Register("camera", CameraCommand);
}

}  // namespace playtest
