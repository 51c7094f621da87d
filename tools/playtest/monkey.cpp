#include "playtest/monkey.h"

#include <fmt/format.h>
#include <algorithm>
#include <iterator>
#include <set>

#include "app/game_app.h"
#include "engine/log.h"
#include "engine/platform/random_source.h"
#include "framework/client/client.h"
#include "playtest/driver.h"
#include "playtest/running_game.h"
#include "playtest/town_audit.h"
#include "scene/controller/scene_controller.h"
#include "scene/play/scene.h"
#include "scene/screens/game_view.h"

namespace playtest {
namespace {

constexpr int FINGERS = 5;
constexpr long long FINGER_SOURCE = 2'000'000;  // the monkey's fingers, apart from a driver's or a mouse's
constexpr int DOWN_PERCENT = 3;                 // a finger that is up goes down
constexpr int UP_PERCENT = 2;                   // a finger that is down lifts; one percent more cancels
constexpr int CANCEL_PERCENT = 1;
constexpr int SCENE_EVERY = 900;    // frames, on average, between changes of screen
constexpr int BLUR_EVERY = 1200;    // frames, on average, between losses of focus
constexpr int BLOCKED_LIMIT = 600;  // frames that a place may refuse touches, or a curtain hide it: ten seconds
constexpr size_t FAULT_LIMIT = 50;  // a run that goes wrong stops telling after this many
constexpr unsigned long long MONKEY_SEED = 0x5eed;  // mixed into the game's seed for the fingers' own draws

/// A place is on screen, with no curtain, yet refuses touches: its items take none, or the cover that a vehicle's
/// ride lays over the buttons stayed.
bool PlaceRefusesTouches() {
    SceneController* controller = RunningController();
    if (!controller || controller->GetLoadingView()) return false;
    if (!IsPlayScene(controller->CurrentSceneType()) || !Scene::Get().isGameStart) return false;
    const GameView* view = controller->GetGameView();
    return !Scene::Get().canTouch || (view && view->MaskActive());
}

bool CurtainIsUp() {
    SceneController* controller = RunningController();
    return controller && controller->GetLoadingView();
}

class Monkey {
public:
    Monkey(Driver& driver, const MonkeyPlan& wanted)
        : d(driver), engine(driver.App().Engine()), plan(wanted), random(engine.Config().seed ^ MONKEY_SEED) {}

    MonkeyRun Run() {
        Audit();
        for (frame = 0; frame < plan.frames && run.faults.size() < FAULT_LIMIT; ++frame) {
            // A change of screen is asked for as a frame begins, as a tap on the town map asks for it, and no finger
            // of the same frame can overrule it.
            bool change = random.Int(1, SCENE_EVERY) == 1;
            if (change && plan.changeScreens)
                ChangeScreen();
            else
                MoveFingers();
            if (random.Int(1, BLUR_EVERY) == 1) LoseFocus();
            d.App().Frame(Driver::FRAME_SECONDS);
            NoteVisit();
            CheckTouches();
            CheckLog();
            if ((frame + 1) % plan.auditEvery == 0) Audit();
        }
        LiftFingers();
        Audit();
        run.frames = frame;
        run.charactersSeen = audit.CharactersSeen();
        run.keepersSeen = audit.KeepersSeen();
        run.fingerprint = audit.Fingerprint();
        run.placesVisited.assign(visited.begin(), visited.end());
        return run;
    }

private:
    void Fault(const std::string& what) {
        if (run.faults.size() < FAULT_LIMIT) run.faults.push_back(fmt::format("frame {}: {}", frame, what));
    }

    void MoveFingers() {
        glm::vec2 size = glm::vec2(engine.Config().screenSize);
        for (int f = 0; f < FINGERS; ++f) {
            glm::vec2 at{random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
            long long source = FINGER_SOURCE + f;
            int roll = random.Int(0, 99);
            if (!down[f] && roll < DOWN_PERCENT) {
                engine.PushInput({engine::InputEvent::Type::Down, source, at});
                down[f] = true;
            } else if (down[f] && roll < UP_PERCENT + CANCEL_PERCENT) {
                auto type = roll < UP_PERCENT ? engine::InputEvent::Type::Up : engine::InputEvent::Type::Cancel;
                engine.PushInput({type, source, at});
                down[f] = false;
            } else if (down[f]) {
                engine.PushInput({engine::InputEvent::Type::Move, source, at});
            }
        }
    }

    void LiftFingers() {
        for (int f = 0; f < FINGERS; ++f)
            if (down[f]) engine.PushInput({engine::InputEvent::Type::Up, FINGER_SOURCE + f, {0.0f, 0.0f}});
        d.Frames(2);
        CheckLog();
    }

    void ChangeScreen() {
        int screen = SCREEN_CODES[random.Int(0, static_cast<int>(std::size(SCREEN_CODES)) - 1)];
        auto answer = d.Run("scene " + std::to_string(screen));
        if (answer && !(*answer)["ok"].get<bool>())
            Fault(fmt::format("screen {} did not open: {}", screen, (*answer)["error"].get<std::string>()));
        ++run.sceneChanges;
        blocked = curtained = 0;
        CheckLog();
    }

    void LoseFocus() {
        engine.SetFocus(false);
        engine.SetFocus(true);
        ++run.focusLosses;
    }

    void NoteVisit() {
        SceneController* controller = RunningController();
        if (controller && IsPlayScene(controller->CurrentSceneType()) && Scene::Get().isGameStart)
            visited.insert(static_cast<int>(controller->CurrentSceneType()));
    }

    void CheckTouches() {
        blocked = PlaceRefusesTouches() ? blocked + 1 : 0;
        if (blocked == BLOCKED_LIMIT) Fault("the place has refused every touch for ten seconds");
        curtained = CurtainIsUp() ? curtained + 1 : 0;
        if (curtained == BLOCKED_LIMIT) Fault("the curtain has hidden the game for ten seconds");
    }

    // The game's own lines count as much as the engine's, printed or not.
    void CheckLog() {
        for (const engine::LogRecord& problem : engine::Log::TakeProblems()) Fault("logged: " + problem.message);
    }

    void Audit() {
        SceneController* controller = RunningController();
        if (controller && controller->GetLoadingView()) return;  // half-way between screens
        for (const std::string& fault : audit.Check()) Fault(fault);
        CheckLog();
        ++run.audits;
    }

    Driver& d;
    engine::Engine& engine;
    MonkeyPlan plan;
    engine::RandomSource random;  // its own, so that the game's draws stay as they would be
    TownAudit audit;
    MonkeyRun run;
    bool down[FINGERS] = {};
    int frame = 0;
    int blocked = 0;    // frames in a row that a settled place refused touches
    int curtained = 0;  // frames in a row behind a curtain
    std::set<int> visited;
};

}  // namespace

MonkeyRun RunMonkey(Driver& d, const MonkeyPlan& plan) {
    return Monkey(d, plan).Run();
}

}  // namespace playtest
