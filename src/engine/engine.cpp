#include "engine/engine.h"

#include <algorithm>
#include <chrono>

#include "engine/component.h"
#include "engine/local_time.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/platform/clocks.h"
#include "engine/platform/process_memory.h"
#include "engine/platform/random_source.h"
#include "engine/random.h"
#include "engine/schedule.h"
#include "engine/time.h"

namespace engine {
namespace {

Engine* current = nullptr;
constexpr double MAX_FRAME_SECONDS = 0.1;
constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

/// A finger between its press and the frame after its release.
struct Engine::FingerState {
    long long source;
    int id;
    glm::vec2 position;
    TouchPhase phase;
    bool moved = false;
};

Engine::Engine(EngineConfig engineConfig) : config(std::move(engineConfig)) {
    if (current) Log::Error("a second engine was made while one runs");
    current = this;
    ReturnBigBlocksWhenFreed();
    startReal = SteadySeconds();
    random = std::make_unique<RandomSource>(config.seed);
    wallClock = std::make_unique<SystemWallClock>();
    sceneRoot = Node::CreateDetached("Scene");
    keptRoot = Node::CreateDetached("Kept");
    sceneRoot->activeInHierarchy = true;
    keptRoot->activeInHierarchy = true;
}

Engine::~Engine() {
    // Components may reach the engine while they go, so the tree goes first, then the services.
    sceneRoot->NotifyRemoval();
    keptRoot->NotifyRemoval();
    sceneRoot.reset();
    keptRoot.reset();
    services.clear();
    serviceByType.clear();
    current = nullptr;
}

Engine& Engine::Get() {
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::SetWallClock(std::unique_ptr<WallClock> clock) {
    wallClock = std::move(clock);
}

double Engine::RealTime() const {
    return SteadySeconds() - startReal;
}

void Engine::SortServices() {
    std::stable_sort(services.begin(), services.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
}

bool Engine::KeyHeld(Key key) const {
    return std::find(heldKeys.begin(), heldKeys.end(), key) != heldKeys.end();
}

void Engine::ProcessInput() {
    // Last frame's endings leave; the rest start this frame standing still.
    std::erase_if(fingers,
                  [](const auto& f) { return f->phase == TouchPhase::Ended || f->phase == TouchPhase::Cancelled; });
    for (auto& f : fingers) {
        f->phase = TouchPhase::Stationary;
        f->moved = false;
    }
    std::vector<InputEvent> events;
    events.swap(pendingInput);
    size_t i = 0;
    for (; i < events.size(); ++i) {
        const InputEvent& e = events[i];
        if (e.type == InputEvent::Type::KeyDown) {
            if (!KeyHeld(e.key)) heldKeys.push_back(e.key);
            continue;
        }
        if (e.type == InputEvent::Type::KeyUp) {
            std::erase(heldKeys, e.key);
            continue;
        }
        auto it = std::find_if(fingers.begin(), fingers.end(), [&](const auto& f) { return f->source == e.source; });
        FingerState* finger = it == fingers.end() ? nullptr : it->get();
        if (e.type == InputEvent::Type::Down) {
            if (finger) continue;  // already down
            if (static_cast<int>(fingers.size()) >= Input::MAX_TOUCHES) continue;
            int id = 0;
            while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f->id == id; })) ++id;
            auto state = std::make_unique<FingerState>();
            state->source = e.source;
            state->id = id;
            state->position = e.position;
            state->phase = TouchPhase::Began;
            fingers.push_back(std::move(state));
            continue;
        }
        if (!finger) continue;
        if (finger->phase == TouchPhase::Began && e.type != InputEvent::Type::Move) break;  // ends next frame
        finger->position = e.position;
        if (e.type == InputEvent::Type::Move) {
            if (finger->phase == TouchPhase::Stationary) finger->phase = TouchPhase::Moved;
        } else {
            finger->phase = e.type == InputEvent::Type::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
        }
    }
    // What could not be delivered this frame waits for the next.
    pendingInput.insert(pendingInput.begin(), events.begin() + static_cast<long>(i), events.end());
    std::sort(fingers.begin(), fingers.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    touches.clear();
    for (auto& f : fingers) touches.push_back({f->id, f->phase, f->position});
}

void Engine::Register(Behaviour* behaviour) {
    behaviour->registryIndex = behaviours.size();
    behaviours.push_back(behaviour);
}

void Engine::Unregister(Behaviour* behaviour) {
    size_t index = behaviour->registryIndex;
    if (index < behaviours.size() && behaviours[index] == behaviour) behaviours[index] = nullptr;
}

void Engine::Register(NodeSchedule* schedule) {
    schedule->registryIndex = schedules.size();
    schedules.push_back(schedule);
}

void Engine::Unregister(NodeSchedule* schedule) {
    size_t index = schedule->registryIndex;
    if (index < schedules.size() && schedules[index] == schedule) schedules[index] = nullptr;
}

void Engine::QueueDestroy(Node* node) {
    destroyNodes.emplace_back(node);
}
void Engine::QueueDestroy(Component* component) {
    destroyComponents.emplace_back(component);
}

void Engine::NotifyActivated(Node* node) {
    std::vector<Behaviour*> found;
    node->GetComponents(found);
    for (Behaviour* b : found)
        if (b->Enabled() && b->firstFrameDone) b->OnActivate();
}

void Engine::TickOne(Behaviour* b) {
    if (!b->firstFrameDone) {
        b->firstFrameDone = true;
        b->OnFirstFrame();
        if (!b->IsActiveAndEnabled()) return;
    }
    b->Tick();
}

void Engine::LateTickOne(Behaviour* b) {
    if (b->firstFrameDone) b->LateTick();
}

void Engine::FixedTickOne(Behaviour* b) {
    if (b->firstFrameDone) b->FixedTick();
}

void Engine::RunBehaviours(void (Engine::*step)(Behaviour*)) {
    // Behaviours added during the walk start in the next frame; removed ones leave empty slots.
    size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        if (b && b->IsActiveAndEnabled()) (this->*step)(b);
    }
}

void Engine::StepSchedules(WaitPhase phase) {
    size_t count = schedules.size();
    for (size_t i = 0; i < count; ++i)
        if (NodeSchedule* s = schedules[i]) s->StepTasks(phase);
    if (phase != WaitPhase::Frame) return;
    for (size_t i = 0; i < count; ++i)
        if (NodeSchedule* s = schedules[i]) s->StepTimers();
    for (size_t i = 0; i < count; ++i)
        if (NodeSchedule* s = schedules[i]) s->StepTweens(deltaTime);
}

void Engine::DestroyQueued() {
    // Destroying may queue more (a component's OnRemove destroys a partner), so keep going until nothing is left.
    while (!destroyNodes.empty() || !destroyComponents.empty()) {
        auto components = std::move(destroyComponents);
        destroyComponents.clear();
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c) continue;
            Node* owner = c->GetNode();
            c->OnRemove();
            if (auto* b = dynamic_cast<Behaviour*>(c)) Unregister(b);
            std::erase_if(owner->components, [c](const auto& owned) { return owned.get() == c; });
        }
        auto nodes = std::move(destroyNodes);
        destroyNodes.clear();
        for (auto& handle : nodes)
            if (Node* n = handle.Get()) n->DestroyImmediate();
    }
    std::erase(behaviours, nullptr);
    for (size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->registryIndex = i;
    std::erase(schedules, nullptr);
    for (size_t i = 0; i < schedules.size(); ++i) schedules[i]->registryIndex = i;
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    pendingScene = name;
}

void Engine::SwapScene() {
    std::string name = std::exchange(pendingScene, {});
    auto it = scenes.find(name);
    if (it == scenes.end()) {
        Log::Error("no scene named {}", name);
        return;
    }
    for (auto& service : services) service->SceneUnloading();
    for (Node* child : std::vector<Node*>(sceneRoot->children)) child->DestroyImmediate();
    DestroyQueued();
    sceneName = name;
    it->second();
}

void Engine::SetFocus(bool value) {
    if (focused == value) return;
    focused = value;
    size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours[i]; b && b->IsActiveAndEnabled()) b->OnFocusChanged(value);
}

void Engine::Frame(double seconds) {
    deltaTime = static_cast<float>(std::clamp(seconds, 0.0, MAX_FRAME_SECONDS));
    gameTime += deltaTime;
    ++frameCount;
    ++stepStamp;

    ProcessInput();
    for (auto& service : services) service->BeginFrame();

    fixedAccumulator += deltaTime;
    for (int step = 0; fixedAccumulator >= Time::FIXED_DELTA && step < MAX_FIXED_STEPS_PER_FRAME; ++step) {
        fixedAccumulator -= Time::FIXED_DELTA;
        for (auto& service : services) service->FixedStep(Time::FIXED_DELTA);
        RunBehaviours(&Engine::FixedTickOne);
    }
    fixedAccumulator = std::min(fixedAccumulator, static_cast<double>(Time::FIXED_DELTA));

    RunBehaviours(&Engine::TickOne);
    StepSchedules(WaitPhase::Frame);
    RunBehaviours(&Engine::LateTickOne);
    ++stepStamp;
    StepSchedules(WaitPhase::EndOfFrame);
    DestroyQueued();
    if (!pendingScene.empty()) SwapScene();
    if (drawing) DrawNow();
}

void Engine::DrawNow() {
    for (auto& service : services) service->Draw();
}

float Time::Delta() {
    return Engine::Get().DeltaTime();
}
double Time::Now() {
    return Engine::Get().GameTime();
}
double Time::RealNow() {
    return Engine::Get().RealTime();
}
uint64_t Time::FrameCount() {
    return Engine::Get().FrameCount();
}

const std::vector<Touch>& Input::Touches() {
    return Engine::Get().Touches();
}
bool Input::KeyHeld(Key key) {
    return Engine::Get().KeyHeld(key);
}
void Input::Push(const InputEvent& event) {
    Engine::Get().PushInput(event);
}

int Random::Int(int a, int b) {
    return Engine::Get().Rng().Int(a, b);
}
float Random::Range(float a, float b) {
    return Engine::Get().Rng().Range(a, b);
}
float Random::Value() {
    return Engine::Get().Rng().Value();
}
CalendarTime LocalTime::Now() {
    return Engine::Get().Clock().Now();
}

}  // namespace engine
