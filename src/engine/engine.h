#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/service.h"

namespace engine {

class Node;
class Behaviour;
class Component;
class NodeSchedule;
class RandomSource;
class WallClock;
enum class WaitPhase;

/// How the engine runs: its screen, where it reads and writes, and whether it shows a window.
struct EngineConfig {
    glm::ivec2 screenSize{1280, 720};  // logical pixels, fixed for the run
    bool headless = false;             // no window; draws only when asked for a picture
    unsigned long long seed = 1;
    std::string dataFolder;       // where saves go; empty: the platform's own
    std::string resourcesFolder;  // baked resources; empty: beside the executable
};

/// The running engine: the scene tree, the frame loop and the services. One exists at a time; a process may make and
/// end many in turn.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();
    const EngineConfig& Config() const { return config; }

    /// One frame: input, fixed steps, Tick, tasks and timers, LateTick, end-of-frame tasks, destruction, scene
    /// change, drawing. `seconds` is capped at 0.1.
    void Frame(double seconds);
    /// Whether Frame draws; headless tools switch it on only for a picture.
    void SetDrawing(bool value) { drawing = value; }
    bool Drawing() const { return drawing; }

    /// Focus changes reach every behaviour; losing focus comes first when the window closes.
    void SetFocus(bool focused);
    bool Focused() const { return focused; }
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

    // --- scenes ---
    using SceneBuilder = std::function<void()>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    /// Replaces the running scene at the end of this frame; kept nodes stay.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    Node* SceneRoot() const { return sceneRoot.get(); }
    Node* KeptRoot() const { return keptRoot.get(); }

    // --- services ---
    template <typename T>
    T* AddService(std::unique_ptr<T> service) {
        T* raw = service.get();
        serviceByType[std::type_index(typeid(T))] = raw;
        services.push_back(std::move(service));
        SortServices();
        return raw;
    }
    template <typename T>
    T* GetService() const {
        auto it = serviceByType.find(std::type_index(typeid(T)));
        return it == serviceByType.end() ? nullptr : static_cast<T*>(it->second);
    }
    void DrawNow();

    // --- clocks ---
    float DeltaTime() const { return deltaTime; }
    double GameTime() const { return gameTime; }
    double RealTime() const;
    unsigned long long FrameCount() const { return frameCount; }
    unsigned long StepStamp() const { return stepStamp; }

    // --- the random source and the wall clock, both replaceable ---
    RandomSource& Rng() { return *random; }
    const WallClock& Clock() const { return *wallClock; }
    void SetWallClock(std::unique_ptr<WallClock> clock);

    // --- input as the frame sees it ---
    const std::vector<Touch>& Touches() const { return touches; }
    bool KeyHeld(Key key) const;
    void PushInput(const InputEvent& event) { pendingInput.push_back(event); }

    // --- bookkeeping for nodes, behaviours and schedules ---
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void Register(NodeSchedule* schedule);
    void Unregister(NodeSchedule* schedule);
    void QueueDestroy(Node* node);
    void QueueDestroy(Component* component);
    void NotifyActivated(Node* node);

private:
    void SortServices();
    void ProcessInput();
    void RunBehaviours(void (Engine::*step)(Behaviour*));
    void TickOne(Behaviour* behaviour);
    void LateTickOne(Behaviour* behaviour);
    void FixedTickOne(Behaviour* behaviour);
    void StepSchedules(WaitPhase phase);
    void DestroyQueued();
    void SwapScene();

    EngineConfig config;
    std::unique_ptr<Node> sceneRoot;
    std::unique_ptr<Node> keptRoot;
    std::map<std::string, SceneBuilder> scenes;
    std::string sceneName;
    std::string pendingScene;

    std::vector<Behaviour*> behaviours;  // null slots are compacted between frames
    std::vector<NodeSchedule*> schedules;
    std::vector<Handle<Node>> destroyNodes;
    std::vector<Handle<Component>> destroyComponents;

    std::vector<std::unique_ptr<Service>> services;
    std::map<std::type_index, Service*> serviceByType;

    std::unique_ptr<RandomSource> random;
    std::unique_ptr<WallClock> wallClock;
    std::vector<InputEvent> pendingInput;
    std::vector<Touch> touches;
    struct FingerState;
    std::vector<std::unique_ptr<FingerState>> fingers;
    std::vector<Key> heldKeys;

    float deltaTime = 0.0f;
    double gameTime = 0.0;
    double fixedAccumulator = 0.0;
    double startReal = 0.0;
    unsigned long long frameCount = 0;
    unsigned long stepStamp = 0;
    bool drawing = true;
    bool focused = true;
    bool quitRequested = false;
    bool inBehaviourWalk = false;
};

}  // namespace engine
