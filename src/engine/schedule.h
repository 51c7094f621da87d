#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task.h"

namespace engine {

class Tween;

/// Identifies a running task, delayed call or tween so that it can be stopped; 0 is none.
using ScheduleId = uint64_t;

/// What runs on a node over time: tasks, delayed and repeating calls, tweens. It dies with its node.
class NodeSchedule {
public:
    NodeSchedule();
    ~NodeSchedule();
    NodeSchedule(const NodeSchedule&) = delete;
    NodeSchedule& operator=(const NodeSchedule&) = delete;

    /// Runs the task at once up to its first wait; afterwards the frame loop steps it.
    ScheduleId Start(Task task);
    void Stop(ScheduleId id);
    bool IsRunning(ScheduleId id) const;

    /// Calls once after `delay` seconds of game time.
    ScheduleId Invoke(float delay, std::function<void()> call);
    /// Calls after `delay`, then every `interval` seconds.
    ScheduleId InvokeRepeating(float delay, float interval, std::function<void()> call);
    void Cancel(ScheduleId id);
    void CancelAllInvokes();

    /// Plays a tween made with the functions of tween.h; returns it for its settings.
    Tween& Play(std::unique_ptr<Tween> tween);
    void KillAllTweens(bool complete = false);

    /// Frame loop steps.
    void StepTasks(WaitPhase phase);
    void StepTimers();
    void StepTweens(float deltaTime);
    bool Empty() const;

private:
    struct TaskEntry {
        ScheduleId id;
        Task::Handle handle;
    };
    struct TimerEntry {
        ScheduleId id;
        double due;
        float interval;  // 0 or less: once
        std::function<void()> call;
    };
    bool StepOne(TaskEntry& entry, WaitPhase phase);

    std::vector<TaskEntry> tasks;
    std::vector<TimerEntry> timers;
    std::vector<std::unique_ptr<Tween>> tweens;
    ScheduleId runningTask = 0;
    bool stopRunning = false;
    size_t registryIndex = 0;
    friend class Engine;
};

}  // namespace engine
