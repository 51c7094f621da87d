// `operate` opens a game of the operating display with a finger and measures a frame while a finger plays it,
// holding the first piece of the game that it can take.
#include <cmath>

#include "app/game_app.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "operation/operation_component.h"
#include "operation/operation_displayer_item.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/timing.h"
#include "scene/play/scene.h"

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

constexpr int OPEN_FRAMES_AT_MOST = 30;
constexpr float PLAY_RADIUS = 2.0f;        // units: the finger circles the display's middle
constexpr float PLAY_TURN_FRAMES = 90.0f;  // frames for one round

/// The first part of the shown game that a finger can take, depth first; the game's middle when there is none.
glm::vec2 FirstPiece(const engine::Node& node, glm::vec2 otherwise) {
    for (engine::Node* child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        auto* collider = child->GetComponent<engine::Collider>();
        if (collider && collider->Enabled() && child->Name() != "BtnBack") return collider->WorldCentre();
        glm::vec2 inner = FirstPiece(*child, glm::vec2(NAN));
        if (!std::isnan(inner.x)) return inner;
    }
    return otherwise;
}

OperationDisplayerItem* Display() {
    for (BaseItem* item : Scene::Get().Items())
        if (auto* display = dynamic_cast<OperationDisplayerItem*>(item)) return display;
    return nullptr;
}

json Operate(Driver& d, const Args& args) {
    if (args.empty()) throw CommandError("usage: operate GAME [FRAMES]");
    int game = static_cast<int>(ParseNumber(args[0], "game"));
    int frames = args.size() > 1 ? static_cast<int>(ParseNumber(args[1], "frames")) : 300;
    if (game < 1 || game > OperationDisplayerItem::GAME_COUNT) throw CommandError("game must be 1 to 8");
    OperationDisplayerItem* display = Display();
    if (!display || !display->Model()) throw CommandError("no operating display here: go to the surgery floor");
    display->SetRunningState();
    d.Frames(1);
    engine::Node* entry = display->Shown() ? display->Shown()->GetNode()->Find(std::to_string(game)) : nullptr;
    if (!entry) throw CommandError("the display shows no menu");
    engine::Engine& engine = d.App().Engine();
    glm::vec2 at = d.App().WorldToScreen(glm::vec2(entry->Position()));
    engine.PushInput({engine::InputEvent::Type::Down, 0, at});
    // Frames from the finger's touch to the game shown, and what the frame that showed it cost.
    int openFrames = 0;
    double openMs = 0;
    while (display->GetType() != OperationDisplayerItem::GameType(game) && openFrames < OPEN_FRAMES_AT_MOST) {
        auto t0 = Clock::now();
        d.App().Frame(Driver::FRAME_SECONDS);
        openMs = Ms(Clock::now() - t0);
        ++openFrames;
    }
    engine.PushInput({engine::InputEvent::Type::Up, 0, at});
    d.Frames(1);
    engine::Graphics* graphics = d.App().GetGraphics();
    glm::vec2 middle = FirstPiece(*display->Shown()->GetNode(), glm::vec2(display->Model()->Position()));
    engine.PushInput({engine::InputEvent::Type::Down, 0, d.App().WorldToScreen(middle)});
    std::vector<double> logic, frame, floor;
    bool drawing = engine.Drawing();
    engine.SetDrawing(false);
    for (int i = 0; i < frames; ++i) {
        float angle = static_cast<float>(i) / PLAY_TURN_FRAMES * 6.2831853f;
        glm::vec2 finger = middle + PLAY_RADIUS * glm::vec2(std::cos(angle) - 1.0f, std::sin(angle));  // from the piece
        engine.PushInput({engine::InputEvent::Type::Move, 0, d.App().WorldToScreen(finger)});
        auto t0 = Clock::now();
        d.App().Frame(Driver::FRAME_SECONDS);
        auto t1 = Clock::now();
        logic.push_back(Ms(t1 - t0));
        if (!graphics) continue;
        graphics->Draw();
        auto t2 = Clock::now();
        graphics->GetDisplay().Draw(graphics->LastList(), graphics->camera, graphics->light);
        graphics->GetDisplay().Present();
        frame.push_back(Ms(t2 - t0));
        floor.push_back(Ms(Clock::now() - t2));
    }
    engine.PushInput({engine::InputEvent::Type::Up, 0, d.App().WorldToScreen(middle)});
    d.Frames(1);
    engine.SetDrawing(drawing);
    return {{"frames", frames},          {"item", "operation game " + std::to_string(game)},
            {"open_frames", openFrames}, {"open_ms", openMs},
            {"logic_ms", Median(logic)}, {"frame_ms", Median(frame)},
            {"floor_ms", Median(floor)}};
}

}  // namespace

void RegisterOperationCommands() {
    Driver::Register("operate", Operate);
}

}  // namespace playtest
