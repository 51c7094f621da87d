// What loading and saving a place cost: `bench_save` times the town's save as the game makes it on leaving a place,
// and `bench_items` times the main thread's work in saving and loading the place as it is and again with ten times
// its items, to show whether that work grows with the items and no faster.
#include <time.h>

#include <chrono>
#include <thread>

#include "app/game_app.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "framework/client/client.h"
#include "framework/consts/game_const.h"
#include "framework/consts/item_script_type_const.h"
#include "items/base_item.h"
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

constexpr int REPEATS = 5;           // each figure is the median of this many
constexpr int CHANGE_FRAMES = 3600;  // a change of place that takes longer than a minute has failed
constexpr int SETTLE_FRAMES = 120;   // for added items to land
constexpr int SCALE = 10;
constexpr int TOWN_MAP = 0;

/// The processor time of the calling thread, in milliseconds: what the main thread itself did, whatever else the
/// machine was busy with meanwhile.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

SceneController& Controller() {
    SceneController* controller = RunningController();
    if (!controller) throw CommandError("the game did not start");
    return *controller;
}

int CurrentPlace() {
    if (!Scene::Get().isGameStart || Scene::Get().Items().empty()) throw CommandError("go to a place first");
    return static_cast<int>(Controller().CurrentSceneType());
}

/// The median of several saves of the place and the town's shared lists, through the game's own save path, in wall
/// time and in the main thread's processor time.
struct SaveTimes {
    double wallMs, threadMs;
};

SaveTimes MedianSave() {
    std::vector<double> wall, thread;
    for (int i = 0; i < REPEATS; ++i) {
        auto start = Clock::now();
        double startThread = ThreadMs();
        Scene::Get().SaveMapArchive();
        thread.push_back(ThreadMs() - startThread);
        wall.push_back(Ms(Clock::now() - start));
    }
    return {Median(wall), Median(thread)};
}

/// The main thread's processor time, without drawing, in the frames that build the place's items and in the first
/// frame of the built place. The curtain closes at the pace a player sees, so that pictures decode meanwhile as they
/// would in the window.
double TimedLoad(Driver& d, int place) {
    auto left = d.Run("scene " + std::to_string(TOWN_MAP));
    if (!left || !(*left)["ok"].get<bool>()) throw CommandError("could not leave the place");
    SceneController& controller = Controller();
    controller.ChangeScene(static_cast<SceneType>(place));
    auto closed = [&] {
        LoadingView* curtain = controller.GetLoadingView();
        if (!curtain || !curtain->isAppear) return true;
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::FRAME_SECONDS));
        return false;
    };
    if (!d.RunUntil(closed, CHANGE_FRAMES)) throw CommandError("the curtain never closed");
    engine::Engine& engine = d.App().Engine();
    bool drawing = engine.Drawing();
    engine.SetDrawing(false);
    double logic = 0.0;
    bool built = false;
    for (int frame = 0; frame < CHANGE_FRAMES && !built; ++frame) {
        LoadingView* curtain = controller.GetLoadingView();
        built = !curtain || curtain->isClosing;  // this frame is the built place's first
        double start = ThreadMs();
        d.App().Frame(Driver::FRAME_SECONDS);
        if (!Scene::Get().Items().empty()) logic += ThreadMs() - start;
    }
    engine.SetDrawing(drawing);
    if (!built) throw CommandError("the place was never built");
    if (CurrentPlace() != place) throw CommandError("the game left the place while it was built");
    return logic;
}

double MedianLoad(Driver& d, int place) {
    std::vector<double> times;
    times.reserve(REPEATS);
    for (int i = 0; i < REPEATS; ++i) times.push_back(TimedLoad(d, place));
    return Median(times);
}

/// Plain things a child could have brought: loose, carrying nothing, with no behaviour of their own.
std::vector<BaseItem*> Copyable() {
    std::vector<BaseItem*> found;
    for (BaseItem* item : Scene::Get().Items())
        if (item->itemData() && item->itemData()->canDrag && !item->ParentItem() && item->ChildItems().empty() &&
            item->ScriptType() == ItemScriptTypeConst::DEAULT && item->Archive().layer == GameConst::LAYER_SCENE)
            found.push_back(item);
    return found;
}

/// Adds copies of the place's plain things, spread evenly between the outermost of them and each dropped from its
/// original's height, as a child making things would.
void AddItems(Driver& d, size_t count) {
    std::vector<BaseItem*> originals = Copyable();
    if (originals.empty()) throw CommandError("this place holds nothing plain to copy");
    auto [left, right] = std::minmax_element(originals.begin(), originals.end(), [](BaseItem* a, BaseItem* b) {
        return a->GetNode()->Position().x < b->GetNode()->Position().x;
    });
    float from = (*left)->GetNode()->Position().x, across = (*right)->GetNode()->Position().x - from;
    for (size_t i = 0; i < count; ++i) {
        BaseItem* original = originals[i % originals.size()];
        glm::vec2 at{from + across * (static_cast<float>(i) + 0.5f) / static_cast<float>(count),
                     original->GetNode()->Position().y};
        BaseItem* copy = Scene::Get().CreateItem(original->Id(), at, GameConst::LAYER_SCENE);
        if (!copy) throw CommandError("could not copy " + original->Id());
        copy->DropDown(at, true);
    }
    d.Frames(SETTLE_FRAMES);
}

json Sample(Driver& d, int place) {
    json sample = {{"items", Scene::Get().Items().size()}, {"save_ms", MedianSave().threadMs}};
    sample["load_ms"] = MedianLoad(d, place);
    return sample;
}

json BenchSave(Driver&, const Args&) {
    CurrentPlace();
    SaveTimes times = MedianSave();
    return {{"items", Scene::Get().Items().size()}, {"save_ms", times.wallMs}, {"thread_ms", times.threadMs}};
}

json BenchItems(Driver& d, const Args&) {
    int place = CurrentPlace();
    json as = Sample(d, place);
    AddItems(d, Scene::Get().Items().size() * (SCALE - 1));
    json tenfold = Sample(d, place);
    return {{"place", place}, {"as_it_is", as}, {"tenfold", tenfold}};
}

}  // namespace

void RegisterLoadSaveCommands() {
    Driver::Register("bench_save", BenchSave);
    Driver::Register("bench_items", BenchItems);
}

}  // namespace playtest
