// `bench` drags an item (the first draggable one, or the one named) across a place, or sweeps a finger across a
// named item that stays put, while drawing; `monkey` lets random fingers loose on the game and fails when they find a
// fault.
#include <fmt/format.h>
#include <algorithm>

#include "app/game_app.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "items/base_item.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/timing.h"
#include "scene/play/scene.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr float DRAG_FROM = 0.15f;  // of the screen's width: the finger sweeps between the two edge zones
constexpr float DRAG_TO = 0.85f;
constexpr int SWEEP_FRAMES = 120;  // one way across

/// The item of that id, or the first one that a finger can drag.
BaseItem* DraggableItem(const std::string& id) {
    if (!id.empty()) return Scene::Get().GetItemById(id);
    for (BaseItem* item : Scene::Get().Items())
        if (item && item->itemData() && item->itemData()->canDrag && !item->ParentItem() && item->Coll() &&
            item->Coll()->IsLive())
            return item;
    return nullptr;
}

/// Where the finger sweeps, in screen pixels: across the screen between the edge zones, dragging the item (the first
/// that can be carried, or the one named); or, for a named item that cannot be carried, across its own touch box (a
/// drawing board painted on).
struct Sweep {
    BaseItem* item = nullptr;
    bool carried = false;  // the finger goes down on the item and carries it along the sweep
    glm::vec2 from{0.0f}, to{0.0f};
};

Sweep SweepFor(Driver& d, const Args& args, glm::vec2 screen) {
    Sweep sweep;
    sweep.item = DraggableItem(args.size() > 1 ? args[1] : std::string());
    if (!sweep.item || !sweep.item->Coll()) throw CommandError("no item to drag or touch here: go to a place first");
    if (sweep.item->itemData() && sweep.item->itemData()->canDrag) {
        sweep.carried = true;
        sweep.from = {screen.x * DRAG_FROM, screen.y * 0.4f};
        sweep.to = {screen.x * DRAG_TO, screen.y * 0.4f};
        return sweep;
    }
    engine::Corners box = sweep.item->Coll()->WorldCorners();
    glm::vec2 centre = sweep.item->Coll()->WorldCentre();
    float left = std::min({box[0].x, box[1].x, box[2].x, box[3].x});
    float right = std::max({box[0].x, box[1].x, box[2].x, box[3].x});
    sweep.from = d.App().WorldToScreen({centre.x + (left - centre.x) * DRAG_TO, centre.y});
    sweep.to = d.App().WorldToScreen({centre.x + (right - centre.x) * DRAG_TO, centre.y});
    return sweep;
}

json Bench(Driver& d, const Args& args) {
    int frames = args.empty() ? 600 : static_cast<int>(ParseNumber(args[0], "frames"));
    engine::Graphics* graphics = d.App().GetGraphics();
    if (!graphics) throw CommandError("nothing can be drawn here");
    engine::Engine& engine = d.App().Engine();
    Sweep sweep = SweepFor(d, args, glm::vec2(engine.Config().screenSize));
    std::string id = sweep.item->Id();
    glm::vec2 start = sweep.carried ? d.App().WorldToScreen(sweep.item->Coll()->WorldCentre()) : sweep.from;
    engine.PushInput({engine::InputEvent::Type::Down, 0, start});
    std::vector<double> logic, frame, floor;
    bool drawing = engine.Drawing();
    engine.SetDrawing(false);
    for (int i = 0; i < frames; ++i) {
        float phase = static_cast<float>(i % (2 * SWEEP_FRAMES)) / SWEEP_FRAMES;
        float across = phase <= 1.0f ? phase : 2.0f - phase;
        engine.PushInput({engine::InputEvent::Type::Move, 0, sweep.from + (sweep.to - sweep.from) * across});
        auto t0 = Clock::now();
        d.App().Frame(Driver::FRAME_SECONDS);
        auto t1 = Clock::now();
        graphics->Draw();
        auto t2 = Clock::now();
        // The same quads again, with no game around them: what the driver alone costs.
        graphics->GetDisplay().Draw(graphics->LastList(), graphics->camera, graphics->light);
        graphics->GetDisplay().Present();
        auto t3 = Clock::now();
        logic.push_back(Ms(t1 - t0));
        frame.push_back(Ms(t2 - t0));
        floor.push_back(Ms(t3 - t2));
    }
    engine.PushInput({engine::InputEvent::Type::Up, 0, start});
    d.Frames(1);
    engine.SetDrawing(drawing);
    return {{"frames", frames},
            {"item", id},
            {"logic_ms", Median(logic)},
            {"frame_ms", Median(frame)},
            {"floor_ms", Median(floor)}};
}

json MonkeyCommand(Driver& d, const Args& args) {
    MonkeyPlan plan;
    if (!args.empty()) plan.frames = static_cast<int>(ParseNumber(args[0], "frames"));
    if (args.size() > 1) plan.auditEvery = std::max(1, static_cast<int>(ParseNumber(args[1], "audit interval")));
    MonkeyRun run = RunMonkey(d, plan);
    if (!run.faults.empty()) {
        std::string all = fmt::format("{} faults:", run.faults.size());
        for (const std::string& fault : run.faults) all += "\n  " + fault;
        throw CommandError(all);
    }
    return {{"frames", run.frames},
            {"scene_changes", run.sceneChanges},
            {"focus_losses", run.focusLosses},
            {"audits", run.audits},
            {"places", run.placesVisited},
            {"characters", run.charactersSeen},
            {"kept_items", run.keepersSeen},
            {"fingerprint", fmt::format("{:016x}", run.fingerprint)}};
}

}  // namespace

void RegisterBenchCommands() {
    Driver::Register("bench", Bench);
    Driver::Register("monkey", MonkeyCommand);
}

}  // namespace playtest
