/*
 * Runs tasks, timed calls and tweens for one node, each kind in its own list with its own step
 * method. Code run by a step may add to or cancel from the list being walked, so ended entries are
 * emptied in place and erased once the walk is over. Each walk also fixes its count beforehand,
 * which leaves new entries for the next step. All three kinds draw their ids from one counter.
 */
#include "engine/schedule.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/tween.h"

namespace engine {
namespace {
// Starts at 1 because 0 stands for no id; shared by all nodes, so an id from one node matches
// nothing on another.
ScheduleId nextScheduleId = 1;
}

NodeSchedule::NodeSchedule() {
    Engine::Get().Register(this);
}

NodeSchedule::~NodeSchedule() {
    if (Engine::Exists()) Engine::Get().Unregister(this);
    for (auto& entry : tasks)
        if (entry.handle) entry.handle.destroy();
}

ScheduleId NodeSchedule::Start(Task task) {
    Task::Handle handle = task.Release();
    if (!handle) return 0;
    ScheduleId id = nextScheduleId++;
    tasks.push_back({id, handle});
    // The first leg runs at once, up to the task's first wait.
    ScheduleId previous = std::exchange(runningTask, id);
    bool previousStop = std::exchange(stopRunning, false);
    handle.resume();
    bool finished = handle.done() || stopRunning;
    runningTask = previous;
    stopRunning = previousStop;
    if (!finished) return id;
    // Looked up by id, since the first leg may have started further tasks and moved the list.
    for (auto& entry : tasks)
        if (entry.id == id) {
            entry.handle.destroy();
            entry.handle = {};
        }
    return 0;
}

void NodeSchedule::Stop(ScheduleId id) {
    if (id == 0) return;
    if (id == runningTask) {
        // A coroutine must not be destroyed while it runs. The flag makes whoever resumed it
        // destroy it afterwards, so the task still runs on to its next wait.
        stopRunning = true;
        return;
    }
    auto it = std::find_if(tasks.begin(), tasks.end(), [id](const TaskEntry& e) { return e.id == id; });
    if (it == tasks.end()) return;
    if (it->handle) it->handle.destroy();
    it->handle = {};
}

bool NodeSchedule::IsRunning(ScheduleId id) const {
    return std::any_of(tasks.begin(), tasks.end(), [id](const TaskEntry& e) { return e.id == id && e.handle; });
}

bool NodeSchedule::StepOne(TaskEntry& entry, WaitPhase phase) {
    // The task may start others on this node, which moves the list: hold on to copies, not to the entry.
    const Task::Handle root = entry.handle;
    const ScheduleId id = entry.id;
    // Steps the deepest awaited child; a finished child hands over to its parent at once.
    Task::Handle leaf = root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    auto& promise = leaf.promise();
    if (promise.phase != phase) return false;
    // A task that began this wait in the current step is held back: suspended at stamp 7, it
    // resumes at 8 or later, not at 7.
    if (phase == WaitPhase::EndOfFrame && promise.suspendStamp >= Engine::Get().StepStamp()) return false;
    if (promise.ready && !promise.ready()) return false;
    // The old wait is cleared before resuming, because the resumed leg may set a new one that must
    // survive.
    promise.ready = nullptr;
    promise.phase = WaitPhase::Frame;
    ScheduleId previous = std::exchange(runningTask, id);
    leaf.resume();
    while (leaf.done() && leaf != root && !stopRunning) {
        Task::Handle parent = leaf.promise().parent;
        // If A awaits B and B awaits C, the end of C resumes B, and if B ends too, A. Unlinking
        // the child keeps the next descent from reaching a finished coroutine.
        parent.promise().child = {};
        parent.resume();
        leaf = parent;
    }
    runningTask = previous;
    return root.done();
}

void NodeSchedule::StepTasks(WaitPhase phase) {
    // Tasks started during the walk wait for the next look.
    size_t count = tasks.size();
    for (size_t i = 0; i < count && i < tasks.size(); ++i) {
        if (!tasks[i].handle) continue;
        bool finished = StepOne(tasks[i], phase);
        if (finished || stopRunning) {
            tasks[i].handle.destroy();
            tasks[i].handle = {};
            // Lowered again so that one task's stop does not end the next task in the walk.
            stopRunning = false;
        }
    }
    std::erase_if(tasks, [](const TaskEntry& e) { return !e.handle; });
}

ScheduleId NodeSchedule::Invoke(float delay, std::function<void()> call) {
    ScheduleId id = nextScheduleId++;
    timers.push_back({id, Engine::Get().GameTime() + delay, 0.0f, std::move(call)});
    return id;
}

ScheduleId NodeSchedule::InvokeRepeating(float delay, float interval, std::function<void()> call) {
    ScheduleId id = nextScheduleId++;
    timers.push_back({id, Engine::Get().GameTime() + delay, interval, std::move(call)});
    return id;
}

void NodeSchedule::Cancel(ScheduleId id) {
    for (auto& timer : timers)
        if (timer.id == id) timer.call = nullptr;
}

void NodeSchedule::CancelAllInvokes() {
    for (auto& timer : timers) timer.call = nullptr;
}

void NodeSchedule::StepTimers() {
    double now = Engine::Get().GameTime();
    size_t count = timers.size();
    for (size_t i = 0; i < count && i < timers.size(); ++i) {
        if (!timers[i].call || timers[i].due > now) continue;
        auto call = timers[i].call;  // the call may add timers and so move the list
        // The entry is settled before the call, so a Cancel made inside it holds. With due 1.0 and
        // interval 0.5, a step at 1.1 sets 1.5 and keeps the rhythm; a step at 3.2 sets 3.2, so
        // missed calls are not made up in a burst.
        if (timers[i].interval > 0.0f)
            timers[i].due = std::max(timers[i].due + timers[i].interval, now);
        else
            timers[i].call = nullptr;
        call();
    }
    std::erase_if(timers, [](const TimerEntry& t) { return !t.call; });
}

Tween& NodeSchedule::Play(std::unique_ptr<Tween> tween) {
    tween->id = nextScheduleId++;
    tweens.push_back(std::move(tween));
    return *tweens.back();
}

void NodeSchedule::KillAllTweens(bool complete) {
    // The list is taken away first, so a tween played while these finish lands in the emptied list
    // and is not killed.
    auto all = std::move(tweens);
    tweens.clear();
    if (complete)
        for (auto& tween : all)
            if (tween) tween->Finish(true);
}

void NodeSchedule::StepTweens(float deltaTime) {
    size_t count = tweens.size();
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        if (!tweens[i]) continue;
        Tween* tween = tweens[i].get();
        if (tween->Step(deltaTime)) {
            // Found by pointer, as the step may have changed the list.
            for (auto& t : tweens)
                if (t.get() == tween) t.reset();
        }
    }
    std::erase_if(tweens, [](const auto& t) { return !t; });
}

bool NodeSchedule::Empty() const {
    return tasks.empty() && timers.empty() && tweens.empty();
}

}  // namespace engine
